/*
 * Makes the C4 charge from one scaled block with a body, a light and the script that is given the
 * blast prefab to use, named through the registry.
 */
#include "scenes/C4ChargePrefab.h"

#include "combat/C4_SetParent.h"
#include "platform/core/Engine.h"
#include "scenes/BlastEffectPrefab.h"
#include "scenes/SkillPrefabKit.h"

void C4ChargePrefab::Register() { engine::Prefab::Register(kName, &Build); }

engine::GameObject* C4ChargePrefab::Build() {
    engine::GameObject* charge = SkillPrefabKit::Block(nullptr, kName, {0.8f, 0.75f, 0.55f, 1.0f}, {},
                                                       {0.35f, 0.12f, 0.25f});
    charge->tag(C4_SetParent::kTag);
    SkillPrefabKit::Body(*charge, kMass)->angularDrag(1.0f);
    // Sizes here are multiplied by the brick's own scale: 0.25 x 0.35 and 0.35 x 0.25 both give
    // 0.0875, so the light looks round from above.
    SkillPrefabKit::Shape(&charge->transform(), engine::PrimitiveType::Sphere, "Light", {1.0f, 0.05f, 0.05f, 1.0f},
                          {0.0f, 0.6f, 0.0f}, {0.25f, 0.4f, 0.35f});
    charge->AddComponent<C4_SetParent>()->particleExplosion = engine::Prefab(BlastEffectPrefab::kC4);
    return charge;
}
