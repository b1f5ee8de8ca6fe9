#include "combat/TurretShot.h"

#include "combat/GameObjectPool_Instantiator.h"
#include "data/Skill_Data.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "world/Zombie_Manager_Script.h"

void TurretShot::Start() {
    if (particleShootHOlder) particleShootHOlder->SetActive(false);
}

// The game has no layer of its own for zombies, so the sight lets in zombie parts by their tags
// and leaves the floor, the player and the props alone.
bool TurretShot::Sees(const engine::Collider& other) {
    return other.CompareTag(Zombie_Manager_Script::kHeadTag) || other.CompareTag(Zombie_Manager_Script::kBodyTag);
}

void TurretShot::Track(engine::Collider& other) {
    if (!Sees(other)) return;
    if (turretHead) turretHead->LookAt(other.transform().position());
    const float now = engine::Time::time();
    if (nextShot >= now) return;
    nextShot = now + kShotInterval;
    engine::GameObject* bullet =
        GameObjectPool_Instantiator::GetBullet(kSpeed, kRange, kStoppingPower, kDamage, Skill_Data::Turret());
    if (bullet == nullptr) return;
    ++shots;
    const engine::Transform& muzzle = particleShootHOlder ? particleShootHOlder->transform() : transform();
    bullet->transform().SetPositionAndRotation(muzzle.position(), transform().rotation());
    if (!bullet->activeSelf()) bullet->SetActive(true);
}
