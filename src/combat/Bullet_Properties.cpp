/*
 * Flies a bullet and decides what its hits do. Enabling it resets the flight. Each physics step
 * then sets its velocity and casts a ray ahead, and ApplyHitRule picks a rule by the struck
 * object's tag, while Update handles the drop and the ground. Most rules finish in EndFlight,
 * which leaves a hole and deactivates the bullet, and OnDisable closes the flight. The headshot
 * streak in ScoringManager is shared, and hitsomething tells OnDisable whether to break it.
 */
#include "combat/Bullet_Properties.h"

#include <string>

#include "combat/ActivateSkill.h"
#include "combat/ExplodeTheZomberBomb.h"
#include "combat/LookAtPlayer.h"
#include "combat/ThePlayerGameObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "world/GearHealth.h"
#include "world/ScoringManager.h"
#include "world/Zombie_Manager_Script.h"

namespace {
// Both pushes are multiplied by the stopping power: at 0.5 a body hit pushes with 5000 and a head
// hit with 4000.
constexpr float kBodyPush = 10000.0f;
constexpr float kBodyPushRadius = 2.0f;
constexpr float kHeadPush = 8000.0f;
constexpr float kHeadPushRadius = 0.5f;
constexpr float kDropTorqueBase = 0.05f;

// A tagged object without the part its tag promises is skipped; said once per run.
void WarnMissing(const engine::GameObject& struck, const char* part) {
    static bool warned = false;
    if (warned) return;
    warned = true;
    engine::Log::Warning("Bullet_Properties: " + struck.name() + " (tag " + struck.tag() + ") has no " + part);
}
}  // namespace

// Flight state is reset here and not in Start, which runs once, because a deactivated bullet can
// be enabled again for another shot.
void Bullet_Properties::OnEnable() { BeginFlight(); }

void Bullet_Properties::Start() { SetStartVariables(); }

// Fills only the references that are still empty, apart from Player, which is taken from the
// current avatar when there is one.
void Bullet_Properties::SetStartVariables() {
    if (!bulletPropHolePool) {
        if (engine::GameObject* pool = engine::GameObject::FindWithTag(GameObjectPool_Instantiator::kTag))
            bulletPropHolePool = pool->GetComponent<GameObjectPool_Instantiator>();
    }
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (!rigidBullet) rigidBullet = GetComponent<engine::Rigidbody>();
    if (ThePlayerGameObject* avatar = ThePlayerGameObject::Instance.get()) Player = &avatar->gameObject();
}

void Bullet_Properties::BeginFlight() {
    Restart();
    if (trail) trail->Clear();
    // -1 stands for no zombie struck yet, so Strikable does not refuse a zombie because of the
    // flight before.
    zombieIDNumber = -1;
    hitsomething = false;
    triggeredCount_ = 0;
}

void Bullet_Properties::Restart() {
    // Looked up here as well, because OnEnable comes before Start on the first flight.
    if (!rigidBullet) rigidBullet = GetComponent<engine::Rigidbody>();
    if (rigidBullet) rigidBullet->StopMotion();
}

void Bullet_Properties::OnDisable() {
    if (trail) trail->enabled(false);
    // A flight that hit nothing breaks the streak. EndFlight sets the flag before it deactivates
    // the bullet, so a head shot keeps its count.
    if (!hitsomething) ScoringManager::consecutiveHeadshots = 0;
}

void Bullet_Properties::FixedUpdate() {
    ShootReconRaycast(bulletSpeed, bulletRange, stoppingPower, bulletPenetration, bulletDamage);
}

void Bullet_Properties::Update() {
    Drop();
    if (trail) trail->enabled(true);
}

// Bends the path by tipping the nose: the torque turns the bullet, and the next physics step sends
// it along its new forward direction.
void Bullet_Properties::Drop() {
    const engine::Vector3 at = transform().position();
    // The drop begins at a third of the range, measured from the player's present position; with a
    // range of 90 that is 30 units.
    if (Player && engine::Vector3::Distance(at, Player->transform().position()) > bulletRange / 3.0f) {
        // True while the bullet's top side still faces upwards. Once it has tipped to vertical or
        // beyond, Restart stops the motion, so the bullet does not tumble over.
        const bool noseUp = engine::Vector3::Dot(transform().up().normalized(), engine::Vector3::down()) < 0.0f;
        // No torque while time stands still: it would all land on the first step after the pause.
        if (!noseUp) Restart();
        else if (rigidBullet && engine::Time::deltaTime() > 0.0f)
            rigidBullet->AddRelativeTorque({engine::Time::deltaTime() + kDropTorqueBase, 0.0f, 0.0f});
    }
    if (at.y <= 0.0f) {
        ScoringManager::consecutiveHeadshots = 0;
        gameObject().SetActive(false);
    }
}

void Bullet_Properties::ShootReconRaycast(float speed, float, float stoppingPow, int penetration, int damage) {
    const engine::Vector3 forward = transform().forward();
    // The velocity is written anew on each step, so speed lost to gravity or contact does not add
    // up.
    if (rigidBullet) rigidBullet->velocity(forward * speed);
    // The ray grows with the speed, so a faster bullet looks further ahead.
    bulletRaycastShoot = speed / kRayDivisor;
    // A negative penetration leaves the bullet flying but without any hits.
    if (penetration < 0) return;
    if (!engine::Physics::Raycast(transform().position(), forward, testHitplace, bulletRaycastShoot, rayLayer,
                                  engine::QueryTriggerInteraction::Ignore))
        return;
    ApplyHitRule(testHitplace, stoppingPow, penetration, damage);
}

// Pick-ups are tried first and let the bullet fly on. Vests and scenery need no zombie manager,
// while the zombie tags need one on the root. An object with any other tag is passed over, and the
// bullet continues.
void Bullet_Properties::ApplyHitRule(const engine::RaycastHit& hit, float stoppingPow, int penetration, int damage) {
    engine::GameObject* struck = hit.gameObject();
    if (struck == nullptr || TriggerPickUp(*struck)) return;
    const std::string& tag = struck->tag();
    if (tag == "ZVest") return VestRule(*struck, hit, damage);
    if (tag == "Prop" || tag == "Floor" || tag == "PortalCoreTile") {
        ScoringManager::consecutiveHeadshots = 0;
        return EndFlight(hit, {AnyOf(bulletImpactConcrete), Mark::Dirt, true});
    }
    const bool body = tag == "ZombieBody", head = tag == "ZombieHead", helmet = tag == "ZHelmet";
    if (!body && !head && !helmet) return;
    auto* zombie = struck->transform().root()->gameObject().GetComponent<Zombie_Manager_Script>();
    if (zombie == nullptr) return;
    zScriptManager = zombie;
    // Comes before the Strikable test, so a helmet still reacts when its zombie is down.
    if (helmet) return HelmetRule(*zombie, hit, stoppingPow, penetration, damage);
    if (!Strikable(*zombie)) return;
    if (body) BodyRule(*zombie, hit, stoppingPow, damage);
    else HeadRule(*zombie, hit, stoppingPow, 0);
}

// Returns true for a pick-up even if it was set off before or lacks its component, which keeps it
// out of the hit rules.
bool Bullet_Properties::TriggerPickUp(engine::GameObject& struck) {
    const std::string& tag = struck.tag();
    const bool ammo = tag == "Ammo", skill = tag == "SkillBox", bomb = tag == "ZBomb";
    if (!ammo && !skill && !bomb) return false;
    // The ray reaches the same object on two or three steps; it is set off on the first.
    if (AlreadyTriggered(struck)) return true;
    if (ammo) {
        if (auto* box = struck.GetComponent<LookAtPlayer>()) box->GetBullets();
        else WarnMissing(struck, "LookAtPlayer");
    } else if (skill) {
        if (auto* box = struck.GetComponent<ActivateSkill>()) box->Activate();
        else WarnMissing(struck, "ActivateSkill");
    } else {
        if (auto* charge = struck.GetComponent<ExplodeTheZomberBomb>()) charge->ExplodeZBomb();
        else WarnMissing(struck, "ExplodeTheZomberBomb");
    }
    return true;
}

// Keeps the latest object ids in a ring. With room for four, a fifth id would replace the first.
// BeginFlight empties it by setting the count to 0, so old ids may remain in the array but are not
// read.
bool Bullet_Properties::AlreadyTriggered(const engine::GameObject& struck) {
    const int id = struck.GetInstanceID();
    const int remembered = triggeredCount_ < kTriggersRemembered ? triggeredCount_ : kTriggersRemembered;
    for (int i = 0; i < remembered; ++i)
        if (triggered_[static_cast<std::size_t>(i)] == id) return true;
    triggered_[static_cast<std::size_t>(triggeredCount_ % kTriggersRemembered)] = id;
    ++triggeredCount_;
    return false;
}

// Refuses a fallen zombie and the one whose body this bullet has already struck.
bool Bullet_Properties::Strikable(const Zombie_Manager_Script& zombie) const {
    return !zombie.alreadyDown && zombie.zID != zombieIDNumber;
}

// The vest takes the whole damage and the zombie's health is untouched; hit points may go below 0.
void Bullet_Properties::VestRule(engine::GameObject& struck, const engine::RaycastHit& hit, int damage) {
    if (auto* gear = struck.GetComponent<GearHealth>()) gear->hitpoints -= damage;
    else WarnMissing(struck, "GearHealth");
    ScoringManager::consecutiveHeadshots = 0;
    EndFlight(hit, {AnyOf(bulletImpactConcrete), Mark::Dirt, false});
}

void Bullet_Properties::BodyRule(Zombie_Manager_Script& zombie, const engine::RaycastHit& hit, float stoppingPow,
                                 int damage) {
    ScoringManager::consecutiveHeadshots = 0;
    zombieIDNumber = zombie.zID;
    // The push comes before ReduceHealth, since the damage may take the struck object away.
    if (auto* part = hit.gameObject()->GetComponent<engine::Rigidbody>())
        part->AddExplosionForce(kBodyPush * stoppingPow, hit.point, kBodyPushRadius);
    const Ending ending{AnyOf(bulletImpactBody), Mark::Blood, false};
    zombie.ReduceHealth(damage);
    EndFlight(hit, ending);
}

// The streak rises before the manager hears of the kill: the reward multiplies by it.
void Bullet_Properties::HeadRule(Zombie_Manager_Script& zombie, const engine::RaycastHit& hit, float stoppingPow,
                                 int headClip) {
    ScoringManager::consecutiveHeadshots += 1;
    if (auto* part = hit.gameObject()->GetComponent<engine::Rigidbody>())
        part->AddExplosionForce(kHeadPush * stoppingPow, hit.point, kHeadPushRadius);
    // Clip 0 is for a bare head and clip 1 for a head reached through a helmet.
    const Ending ending{HeadClip(headClip), Mark::Blood, false};
    zombie.ZombiHeadShot();
    EndFlight(hit, ending);
}

void Bullet_Properties::HelmetRule(Zombie_Manager_Script& zombie, const engine::RaycastHit& hit, float stoppingPow,
                                   int penetration, int damage) {
    // Set before the early return below, so a bullet that passes through a fallen zombie's helmet
    // still counts as having hit something.
    hitsomething = true;
    GearHealth* gear = hit.gameObject()->GetComponent<GearHealth>();
    if (gear == nullptr) WarnMissing(*hit.gameObject(), "GearHealth");
    if (penetration >= 3) {
        if (!Strikable(zombie)) return;
        // Exactly 0 leaves the helmet on, while the shot goes through to the head.
        if (gear != nullptr) gear->hitpoints = 0;
        return HeadRule(zombie, hit, stoppingPow, 1);
    }
    // Penetration 2 breaks the helmet: below 0, so it falls rather than stays on at exactly 0.
    if (gear != nullptr) {
        // Half damage in whole numbers: 25 takes 12 hit points.
        if (penetration == 0) gear->hitpoints -= damage / 2;
        else if (penetration == 1) gear->hitpoints -= damage;
        else gear->hitpoints = -1;
    }
    ScoringManager::consecutiveHeadshots = 0;
    EndFlight(hit, {AnyOf(bulletImpactConcrete), Mark::Dirt, false});
}

// The last step of a hit. The hole uses the point and normal stored in the hit, so it does not
// depend on the struck object or on the bullet's new position.
void Bullet_Properties::EndFlight(const engine::RaycastHit& hit, const Ending& ending) {
    hitsomething = true;
    // The rules above may have taken the struck object away; the hole still goes where it was hit.
    if (engine::GameObject* struck = hit.gameObject()) transform().position(struck->transform().position());
    if (GameObjectPool_Instantiator* pool = bulletPropHolePool.get())
        pool->PlaceHole(hit.point, hit.normal, ending.clip, ending.mark, ending.decalShown);
    else if (!warnedNoPool_) {
        warnedNoPool_ = true;
        engine::Log::Warning("Bullet_Properties: no GameObjectPool in this scene; the hit leaves no hole");
    }
    // Left to the end because deactivating runs OnDisable, which reads hitsomething.
    gameObject().SetActive(false);
}

engine::AudioClipPtr Bullet_Properties::AnyOf(const std::vector<engine::AudioClipPtr>& clips) {
    return engine::Random::AnyOf(clips);
}

engine::AudioClipPtr Bullet_Properties::HeadClip(int index) const {
    // A clip list shorter than expected gives no sound instead of a read past its end.
    if (index < 0 || index >= static_cast<int>(bulletImpactHead.size())) return nullptr;
    return bulletImpactHead[static_cast<std::size_t>(index)];
}
