#include "combat/ZombieBulletProperties.h"

#include <string>

#include "combat/ThePlayerGameObject.h"
#include "data/Player_Data.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

namespace {
// Kept as a string once, so scheduling a flight's end builds none.
const std::string& DeactivateName() {
    static const std::string name = ZombieBulletProperties::kDeactivate;
    return name;
}
}  // namespace

const engine::MethodTable& ZombieBulletProperties::methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<ZombieBulletProperties>({
        {kDeactivate, &ZombieBulletProperties::DeactivateBullet},
    });
    return table;
}

// The rows are tried in this order; the tiers the table skips fly at their own number.
ZombieBulletProperties::TierValues ZombieBulletProperties::ForTier(int tier) {
    if (tier <= 1) return {5, 5.0f};
    if (tier == 2) return {5, 10.0f};
    if (tier == 3) return {6, 12.0f};
    if (tier == 5) return {9, 15.0f};
    if (tier == 8) return {12, 20.0f};
    if (tier == 10) return {20, 20.0f};
    return {20, static_cast<float>(tier)};
}

void ZombieBulletProperties::Awake() {
    rigidBullet = GetComponent<engine::Rigidbody>();
    SetStartVariables();
}

void ZombieBulletProperties::OnEnable() {
    const TierValues values = ForTier(Player_Data::Tier());
    bulletDamage = values.damage;
    bulletSpeed = values.speed;
    // A new flight starts still, whatever the last one left.
    if (rigidBullet) rigidBullet->StopMotion();
    SetStartVariables();
}

// A flight that ended early takes its pending end with it, so it cannot cut the next one short.
void ZombieBulletProperties::OnDisable() { CancelInvoke(DeactivateName()); }

void ZombieBulletProperties::SetStartVariables() {
    if (!bulletPropHolePool) {
        if (engine::GameObject* pool = engine::GameObject::FindWithTag(GameObjectPool_Instantiator::kTag))
            bulletPropHolePool = pool->GetComponent<GameObjectPool_Instantiator>();
    }
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    bulletInstanceTransform = &transform();
    if (!rigidBullet) rigidBullet = GetComponent<engine::Rigidbody>();
    if (ThePlayerGameObject* avatar = ThePlayerGameObject::Instance.get()) thePlayer = &avatar->gameObject();
    // One end per flight: an earlier one still pending would switch this flight off early.
    CancelInvoke(DeactivateName());
    Invoke(DeactivateName(), bulletLifetime);
}

void ZombieBulletProperties::Update() { ShootReconRaycast(bulletSpeed, bulletDamage); }

void ZombieBulletProperties::ShootReconRaycast(float speed, int damage) {
    const engine::Vector3 forward = transform().forward();
    // Without a body of its own the bullet carries itself: it flies straight and feels nothing
    // but its ray, and switching it on and off costs the physics nothing.
    if (rigidBullet) rigidBullet->velocity(forward * speed);
    else transform().Translate(forward * (speed * engine::Time::deltaTime()), engine::Space::World);
    bulletRaycastShoot = kRayLength;
    // Triggers (the shooter's own sight among them) never stop a bullet.
    if (!engine::Physics::Raycast(transform().position(), forward, testHitplace, bulletRaycastShoot, rayLayer,
                                  engine::QueryTriggerInteraction::Ignore))
        return;
    engine::GameObject* struck = testHitplace.gameObject();
    if (struck == nullptr) return;
    const std::string& tag = struck->tag();
    engine::AudioClipPtr clip;
    if (tag == "Prop" || tag == "Floor") {
        clip = AudioRandomizer(bulletImpactConcrete);
    } else if (tag == ThePlayerGameObject::kTag) {
        if (ThePlayerGameObject* avatar = ThePlayerGameObject::Instance.get()) avatar->TakeDamage(damage);
        clip = AudioRandomizer(bulletImpactBody);
    } else {
        return;  // a zombie or anything else: the bullet flies on
    }
    transform().position(struck->transform().position());
    BulletHoleManager(testHitplace, clip);
    gameObject().SetActive(false);
}

void ZombieBulletProperties::BulletHoleManager(const engine::RaycastHit& hit, const engine::AudioClipPtr& clip) {
    if (GameObjectPool_Instantiator* pool = bulletPropHolePool.get()) {
        pool->PlaceHole(hit.point, hit.normal, clip, GameObjectPool_Instantiator::Mark::Dirt, false);
        return;
    }
    if (warnedNoPool_) return;
    warnedNoPool_ = true;
    engine::Log::Warning("ZombieBulletProperties: no GameObjectPool in this scene; the hit leaves no hole");
}

engine::AudioClipPtr ZombieBulletProperties::AudioRandomizer(const std::vector<engine::AudioClipPtr>& clips) {
    return engine::Random::AnyOf(clips);
}

void ZombieBulletProperties::DeactivateBullet() { gameObject().SetActive(false); }
