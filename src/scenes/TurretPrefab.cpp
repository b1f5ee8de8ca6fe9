/*
 * Builds the turret as an object tree and registers that builder under its name. The root takes
 * hits and pushes through its box, body and health script, while the child head holds the sight
 * trigger, the shot script and the muzzle. Build also links the parts: the shot script gets the
 * head and muzzle, the health script gets the root and the burst effect.
 */
#include "scenes/TurretPrefab.h"

#include "combat/DestroyTurret.h"
#include "combat/PropHealthScript.h"
#include "combat/TurretShot.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/BlastEffectPrefab.h"
#include "scenes/SceneKit.h"
#include "scenes/SkillPrefabKit.h"

void TurretPrefab::Register() { engine::Prefab::Register(kName, &Build); }

engine::GameObject* TurretPrefab::Build() {
    engine::GameObject* root = engine::GameObject::Create(kName);
    auto* base = root->AddComponent<engine::BoxCollider>();
    // Matches the Base shape: 0.8 tall around a centre at 0.4 spans 0 to 0.8, so the root's origin
    // lies at the turret's foot.
    base->size({1.0f, 0.8f, 1.0f});
    base->center({0.0f, 0.4f, 0.0f});
    SkillPrefabKit::Shape(&root->transform(), engine::PrimitiveType::Cube, "Base", {0.2f, 0.22f, 0.25f, 1.0f},
                          {0.0f, 0.4f, 0.0f}, {1.0f, 0.8f, 1.0f});
    root->tag("Prop");
    // With rotation frozen, a blast can slide the turret but not tip it over.
    SkillPrefabKit::Body(*root, kMass)->freezeRotation(true);
    // The head carries the sight, so the bullets leave the way the head looks.
    engine::GameObject* head = SceneKit::Object("Head", &root->transform());
    head->transform().localPosition({0.0f, 0.8f, 0.0f});
    SkillPrefabKit::Shape(&head->transform(), engine::PrimitiveType::Cube, "Head Shell", {0.35f, 0.38f, 0.42f, 1.0f},
                          {}, {0.6f, 0.4f, 0.6f});
    SkillPrefabKit::Shape(&head->transform(), engine::PrimitiveType::Cube, "Barrel", {0.95f, 0.8f, 0.1f, 1.0f},
                          {0.0f, 0.0f, 0.5f}, {0.1f, 0.1f, 0.6f});
    auto* sight = head->AddComponent<engine::SphereCollider>();
    sight->radius(kSightRadius);
    // A trigger, because a solid sphere of this radius would shove bodies away.
    sight->isTrigger(true);
    auto* shot = head->AddComponent<TurretShot>();
    shot->turretHead = &head->transform();
    engine::GameObject* muzzle = SceneKit::Object("particleShootHOlder", &head->transform());
    // The barrel is 0.6 long around 0.5 and ends at 0.8, so the muzzle sits 0.1 beyond its tip.
    muzzle->transform().localPosition({0.0f, 0.0f, 0.9f});
    shot->particleShootHOlder = muzzle;
    root->AddComponent<DestroyTurret>();
    auto* health = root->AddComponent<PropHealthScript>();
    health->upgradable = UpgradableProps::Turret;
    health->gameObjRoot = root;
    health->explosionDestroyed = engine::Prefab(BlastEffectPrefab::kPropBurst);
    return root;
}
