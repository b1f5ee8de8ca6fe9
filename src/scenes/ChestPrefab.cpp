/*
 * Makes a breakable chest: one box collider and a body on the root, with the box and band shapes
 * as children for show. PropHealthScript gets the health, the root object and the burst prefab.
 */
#include "scenes/ChestPrefab.h"

#include "combat/PropHealthScript.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/BlastEffectPrefab.h"
#include "scenes/SkillPrefabKit.h"

void ChestPrefab::Register() { engine::Prefab::Register(kName, &Build); }

engine::GameObject* ChestPrefab::Build() {
    engine::GameObject* chest = engine::GameObject::Create(kName);
    auto* box = chest->AddComponent<engine::BoxCollider>();
    box->size({1.0f, 0.8f, 0.7f});
    // Raised by half the height, so the chest's origin is at its base.
    box->center({0.0f, 0.4f, 0.0f});
    SkillPrefabKit::Shape(&chest->transform(), engine::PrimitiveType::Cube, "Box", {0.6f, 0.4f, 0.2f, 1.0f},
                          {0.0f, 0.4f, 0.0f}, {1.0f, 0.8f, 0.7f});
    chest->tag("Prop");
    SkillPrefabKit::Body(*chest, 20.0f);
    // The band is 0.05 larger than the box in width and depth, so it stands out 0.025 on each side
    // and does not flicker against it.
    SkillPrefabKit::Shape(&chest->transform(), engine::PrimitiveType::Cube, "Band", {0.8f, 0.7f, 0.3f, 1.0f},
                          {0.0f, 0.4f, 0.0f}, {1.05f, 0.12f, 0.75f});
    auto* health = chest->AddComponent<PropHealthScript>();
    health->upgradable = UpgradableProps::none;
    health->health = kHealth;
    health->gameObjRoot = chest;
    health->explosionDestroyed = engine::Prefab(BlastEffectPrefab::kPropBurst);
    return chest;
}
