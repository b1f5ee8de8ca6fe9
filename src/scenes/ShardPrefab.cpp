/*
 * Builds the pick-up as an upright root with a trigger sphere, with the visible crystal as a
 * tilted child.
 */
#include "scenes/ShardPrefab.h"

#include "combat/AddShardsToPlayer.h"
#include "platform/core/Engine.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/SkillPrefabKit.h"

void ShardPrefab::Register() { engine::Prefab::Register(kName, &Build); }

engine::GameObject* ShardPrefab::Build() {
    engine::GameObject* shard = engine::GameObject::Create(kName);
    SkillPrefabKit::Shape(&shard->transform(), engine::PrimitiveType::Cube, "Crystal", {0.2f, 0.95f, 1.0f, 1.0f},
                          {0.0f, 0.5f, 0.0f}, {0.25f, 0.5f, 0.25f})
        ->transform()
        .localEulerAngles({0.0f, 45.0f, 20.0f});
    auto* pickUp = shard->AddComponent<engine::SphereCollider>();
    pickUp->radius(0.6f);
    // Centred on the crystal, so the sphere spans heights -0.1 to 1.1 and is far wider than the
    // 0.25 wide crystal.
    pickUp->center({0.0f, 0.5f, 0.0f});
    pickUp->isTrigger(true);
    shard->AddComponent<AddShardsToPlayer>();
    return shard;
}
