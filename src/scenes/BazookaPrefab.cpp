/*
 * Makes the launcher and its rocket as two separate templates out of plain shapes. Register files
 * each build function under its name, and the launcher refers to the rocket by that name alone, so
 * the two meet through the prefab registry and not by calling each other. The rocket carries its
 * own blast with it as a hidden child.
 */
#include "scenes/BazookaPrefab.h"

#include "combat/BazookAShootRocket.h"
#include "combat/ExplodeBazookAROcket.h"
#include "platform/core/Engine.h"
#include "platform/physics/CapsuleCollider.h"
#include "scenes/BlastEffectPrefab.h"
#include "scenes/SkillPrefabKit.h"

void BazookaPrefab::Register() {
    engine::Prefab::Register(kLauncher, &BuildLauncher);
    engine::Prefab::Register(kRocket, &BuildRocket);
}

engine::GameObject* BazookaPrefab::BuildLauncher() {
    engine::GameObject* launcher = engine::GameObject::Create(kLauncher);
    // The quarter turn about x lays the upright cylinder along z, towards the muzzle.
    SkillPrefabKit::Shape(&launcher->transform(), engine::PrimitiveType::Cylinder, "Tube", {0.3f, 0.36f, 0.2f, 1.0f},
                          {0.0f, 0.0f, 0.3f}, {0.16f, 0.6f, 0.16f})
        ->transform()
        .localEulerAngles({90.0f, 0.0f, 0.0f});
    auto* shooter = launcher->AddComponent<BazookAShootRocket>();
    // The dark block at the tube's front doubles as the spawn point: its transform is what the
    // shooter is given.
    shooter->rocketSpawner = &SkillPrefabKit::Shape(&launcher->transform(), engine::PrimitiveType::Cube, "Muzzle",
                                                     {0.1f, 0.1f, 0.1f, 1.0f}, {0.0f, 0.0f, 1.0f}, {0.05f, 0.05f, 0.05f})
                                  ->transform();
    shooter->rocket = engine::Prefab(kRocket);
    shooter->propellFOrce = kPropelForce;
    return launcher;
}

engine::GameObject* BazookaPrefab::BuildRocket() {
    engine::GameObject* rocket = engine::GameObject::Create(kRocket);
    auto* collider = rocket->AddComponent<engine::CapsuleCollider>();
    // Direction 2 is the z axis, so the collider lies the same way as the body shape turned below.
    collider->direction(2);
    collider->radius(0.08f);
    collider->height(0.6f);
    // With a mass of 1 the impulse of 40 gives 40 / 1 = 40 units a second. In a 0.02 second step
    // that is 0.8 units, more than the rocket's own 0.6 length, so continuous detection is needed
    // to keep it from skipping through thin things.
    SkillPrefabKit::Body(*rocket, 1.0f, false)->collisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    SkillPrefabKit::Shape(&rocket->transform(), engine::PrimitiveType::Capsule, "Body", {0.55f, 0.55f, 0.55f, 1.0f},
                          {}, {0.14f, 0.3f, 0.14f})
        ->transform()
        .localEulerAngles({90.0f, 0.0f, 0.0f});
    SkillPrefabKit::Shape(&rocket->transform(), engine::PrimitiveType::Sphere, "Nose", {0.85f, 0.1f, 0.1f, 1.0f},
                          {0.0f, 0.0f, 0.28f}, {0.12f, 0.12f, 0.12f});
    SkillPrefabKit::Shape(&rocket->transform(), engine::PrimitiveType::Sphere, "Flame", {1.0f, 0.7f, 0.1f, 1.0f},
                          {0.0f, 0.0f, -0.32f}, {0.1f, 0.1f, 0.18f});
    auto* blast = rocket->AddComponent<ExplodeBazookAROcket>();
    blast->power = kBlastPush;
    blast->particleExplosion = BlastEffectPrefab::Child(rocket->transform(), BlastEffectPrefab::kRocketLook);
    return rocket;
}
