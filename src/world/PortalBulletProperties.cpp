/*
 * Drives a bullet that is switched on and off for reuse. OnEnable refreshes the cached handles and
 * schedules the switch-off by method name; Update then moves the bullet along its forward axis and
 * casts a ray ahead. A hit on the zone or player tag snaps the bullet to the struck object, leaves
 * a mark through the pool and switches it off, while other hits let it fly on.
 */
#include "world/PortalBulletProperties.h"

#include <string>

#include "combat/ThePlayerGameObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

namespace {
// Kept as a string once, so scheduling a flight's end builds none.
const std::string& DeactivateName() {
    static const std::string name = PortalBulletProperties::kDeactivate;
    return name;
}
}  // namespace

const engine::MethodTable& PortalBulletProperties::methods() const {
    // The key is the same constant that Invoke receives through DeactivateName, so the scheduled
    // call finds its method.
    static const engine::MethodTable table = engine::MethodTable::Of<PortalBulletProperties>({
        {kDeactivate, &PortalBulletProperties::DeactivateBullet},
    });
    return table;
}

void PortalBulletProperties::Start() { rigidBody = GetComponent<engine::Rigidbody>(); }

void PortalBulletProperties::OnEnable() { SetStartVariables(); }

// Each switch-on schedules its own end and leaves any earlier one standing.
void PortalBulletProperties::SetStartVariables() {
    // The search by tag runs only while the handle is empty, so a reused bullet keeps the pool it
    // found.
    if (!bulletPropHolePool) {
        if (engine::GameObject* pool = engine::GameObject::FindWithTag(GameObjectPool_Instantiator::kTag))
            bulletPropHolePool = pool->GetComponent<GameObjectPool_Instantiator>();
    }
    audioSource = GetComponent<engine::AudioSource>();
    bulletTransform = &transform();
    rigidBody = GetComponent<engine::Rigidbody>();
    if (ThePlayerGameObject* avatar = ThePlayerGameObject::Instance.get()) thePlayer = &avatar->gameObject();
    Invoke(DeactivateName(), bulletLifetime);
}

void PortalBulletProperties::Update() { ShootReconRaycast(bulletSpeed, bulletDamage); }

void PortalBulletProperties::ShootReconRaycast(float speed, int) {
    const engine::Vector3 forward = transform().forward();
    // Without a body the bullet carries itself, so pooled bullets never touch the physics world.
    if (rigidBody) rigidBody->velocity(forward * speed);
    else transform().Translate(forward * (speed * engine::Time::deltaTime()), engine::Space::World);
    // The ray starts at the bullet's position and includes trigger colliders. At the default speed
    // of 10, its 5 units cover half a second of flight, so a target is met well before the bullet
    // gets there.
    if (!engine::Physics::Raycast(transform().position(), forward, hit, kRayLength, rayLayer,
                                  engine::QueryTriggerInteraction::Collide))
        return;
    engine::GameObject* struck = hit.gameObject();
    if (struck == nullptr) return;
    if (struck->tag() == kZoneTag) {
        engine::Log::Debug("Zone HITTT");
    } else if (struck->tag() == ThePlayerGameObject::kTag) {
        if (ThePlayerGameObject* avatar = ThePlayerGameObject::Instance.get()) {
            // The height comes from the constant, not from the start position: a start at (4, 1,
            // 7) puts the player at (4, 3, 7).
            const engine::Vector3 start = ThePlayerGameObject::startPosition;
            avatar->SetPOsition({start.x, kSendBackHeight, start.z});
        }
    } else {
        return;
    }
    // Takes the struck object's own position, while the hole still goes to the exact point stored
    // in hit.
    transform().position(struck->transform().position());
    LeaveHole();
    gameObject().SetActive(false);
}

void PortalBulletProperties::LeaveHole() {
    if (GameObjectPool_Instantiator* pool = bulletPropHolePool.get()) {
        pool->PlaceHole(hit.point, hit.normal, engine::Random::AnyOf(bulletImpactBody),
                        GameObjectPool_Instantiator::Mark::Dirt, false);
        return;
    }
    // The flag belongs to the instance and is not cleared on reuse, so each bullet warns at most
    // once.
    if (warnedNoPool_) return;
    warnedNoPool_ = true;
    engine::Log::Warning("PortalBulletProperties: no GameObjectPool in this scene; the hit leaves no hole");
}

void PortalBulletProperties::DeactivateBullet() { gameObject().SetActive(false); }
