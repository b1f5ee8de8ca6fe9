/*
 * Registers the bullet and hole prefabs together with the pool that copies them, and builds the
 * pool when asked. The pool holds prefabs by name, so Register must run before it makes copies.
 */
#include "scenes/GameObjectPoolPrefab.h"

#include "combat/GameObjectPool_Instantiator.h"
#include "platform/core/Engine.h"
#include "scenes/BulletHolePrefab.h"
#include "scenes/BulletPrefab.h"
#include "scenes/PortalBulletPrefab.h"
#include "scenes/ZombieBulletPrefab.h"

void GameObjectPoolPrefab::Register() {
    BulletPrefab::Register();
    BulletHolePrefab::Register();
    ZombieBulletPrefab::Register();
    PortalBulletPrefab::Register();
    engine::Prefab::Register(kName, &Build);
}

engine::GameObject* GameObjectPoolPrefab::Build() {
    engine::GameObject* object = engine::GameObject::Create(kName);
    // Uses the tag constant of the pool's own class, so a search by that constant finds this
    // object.
    object->tag(GameObjectPool_Instantiator::kTag);
    auto* pool = object->AddComponent<GameObjectPool_Instantiator>();
    pool->holeAmount = kHoleAmount;
    pool->bulletHole = engine::Prefab(BulletHolePrefab::kName);
    pool->bullet = engine::Prefab(BulletPrefab::kName);
    pool->zombieBullet = engine::Prefab(ZombieBulletPrefab::kName);
    pool->portalBullet = engine::Prefab(PortalBulletPrefab::kName);
    return object;
}
