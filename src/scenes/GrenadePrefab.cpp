/*
 * Builds a grenade as a physical ball with a fuse component that is given the blast prefab and the
 * spoon to work with. The blast is held by name, so its prefab must be registered before the fuse
 * creates it.
 */
#include "scenes/GrenadePrefab.h"

#include "combat/ExplodeGranade.h"
#include "platform/core/Engine.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/BlastEffectPrefab.h"
#include "scenes/SkillPrefabKit.h"

void GrenadePrefab::Register() { engine::Prefab::Register(kName, &Build); }

engine::GameObject* GrenadePrefab::Build() {
    engine::GameObject* grenade = SkillPrefabKit::Shape(nullptr, engine::PrimitiveType::Sphere, kName,
                                                        {0.18f, 0.3f, 0.12f, 1.0f}, {}, {0.22f, 0.22f, 0.22f});
    grenade->AddComponent<engine::SphereCollider>();
    SkillPrefabKit::Body(*grenade, kMass)->angularDrag(0.5f);
    auto* fuse = grenade->AddComponent<ExplodeGranade>();
    fuse->particleExplosion = engine::Prefab(BlastEffectPrefab::kGrenade);
    // The spoon is a child of the ball, so it travels with the grenade while attached.
    fuse->spoon = SkillPrefabKit::Shape(&grenade->transform(), engine::PrimitiveType::Cube, "Spoon",
                                        {0.85f, 0.85f, 0.8f, 1.0f}, {0.0f, 0.55f, 0.0f}, {0.2f, 0.6f, 0.25f});
    return grenade;
}
