/*
 * Runs one arrow through a loose, hit and return cycle. While the arrow has a parent, Update
 * leaves it alone. Once free, it looks ahead with a ray until the first hit, then OnRaycastHit
 * sorts the target by tag hash into a head shot, damage or a plain stick. Strike, ShowEffect and
 * Stick carry out the result, in that order because the effect needs the speed that Stick clears.
 * ReturnToPool undoes all of this for the next shot. The headshot streak is shared with bullets
 * through ScoringManager.
 */
#include "combat/ArrowProjectile.h"

#include <cmath>

#include "combat/ThePlayerGameObject.h"
#include "platform/archery/Bow.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "world/ScoringManager.h"
#include "world/Zombie_Manager_Script.h"

// Works byte by byte: xor first, then multiply, with unsigned wraparound as part of the algorithm.
// The cast to an unsigned byte keeps characters above 127 from being sign-extended, which would
// change the code on platforms where char is signed. An empty tag gives the starting value
// 2166136261.
std::uint32_t ArrowProjectile::TagHash(const std::string& tag) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : tag) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    // 0 is what an unset code reads, so no tag may hash to it.
    return hash == 0 ? 1 : hash;
}

// Builds an effect once, hidden under the arrow, so a hit has only to move and show it. With no
// template both handles stay as they were, and ShowEffect then does nothing for that kind.
void ArrowProjectile::MakeEffect(ArrowProjectile& arrow, const engine::Prefab& from,
                                 engine::Handle<engine::GameObject>& instance,
                                 engine::Handle<engine::ParticleSystem>& effect) {
    if (!from) return;
    engine::GameObject* made = engine::Instantiate(from, &arrow.transform());
    if (made == nullptr) return;
    made->SetActive(false);
    instance = made;
    // The search must include inactive objects, since the instance has just been switched off.
    effect = made->GetComponentInChildren<engine::ParticleSystem>(true);
}

void ArrowProjectile::PoolTheParticles() {
    MakeEffect(*this, projectileHitParticleFlesh, fleshParticleInstance, fleshHitPS);
    MakeEffect(*this, projectileHitParticleWood, woodParticleInstance, woodHitPS);
    MakeEffect(*this, projectileHitParticleStone, stoneParticleInstance, stoneHitPS);
    MakeEffect(*this, projectileHitParticleMetal, metalParticleInstance, metalHitPS);
}

void ArrowProjectile::Start() {
    arrowHitSomething = false;
    if (trail) trail->SetActive(false);
    currentTime = 0.0f;
    if (!rigid) {
        rigid = GetComponent<engine::Rigidbody>();
        engine::Log::Info("ArrowProjectile on " + gameObject().name() + " took its own body");
    }
    if (rigid) rigid->useGravity(false);
    // The search climbs the parents, so it can find the bow only while the arrow still hangs under
    // it.
    if (!bowScript) {
        bowScript = GetComponentInParent<engine::Bow>();
        engine::Log::Info("ArrowProjectile on " + gameObject().name() + " looked for its bow among its parents");
    }
    boxCollider = GetComponent<engine::BoxCollider>();
    // As a trigger the arrow's own box is passed over by the ray in Update, which ignores
    // triggers.
    if (boxCollider) boxCollider->isTrigger(true);
    // Every arrow carries the same tags, so the class-wide codes agree with each of them.
    fleshHash = TagHash(fleshDetectionTagToHash);
    woodHash = TagHash(woodDetectionTagToHash);
    stoneHash = TagHash(stoneDetectionTagToHash);
    metalHash = TagHash(metalDetectionTagToHash);
    projectileHash = TagHash(gameObject().tag());
    audioSource = GetComponent<engine::AudioSource>();
    if (audioSource) audioSource->playOnAwake = false;
}

void ArrowProjectile::Update() {
    if (transform().parent() != nullptr) return;  // in the bow or the quiver
    if (trail) trail->SetActive(true);
    // The flag limits a flight to one hit. Without it, a stuck arrow would strike again on every
    // frame until it returned to the pool.
    if (!arrowHitSomething && engine::Physics::Raycast(transform().position(), transform().forward(), rayHit, kRayLength,
                                                       arrowHitLayer, engine::QueryTriggerInteraction::Ignore)) {
        arrowHitSomething = true;
        OnRaycastHit(rayHit);
    }
    currentTime += engine::Time::deltaTime();
    // The clock runs only while the arrow has no parent, and it keeps running after a hit, so a
    // stuck arrow stays visible for the rest of its time. Falling below -2 ends the flight early.
    if (currentTime > timeLimitToDePool || transform().position().y < kLowestHeight) {
        ReturnToPool();
        return;
    }
    if (!collisionHappened && rigid) {
        const engine::Vector3 along = rigid->velocity();
        // A squared length of 1e-8 is a speed of 0.0001; below that there is no usable direction
        // to turn to, so the last rotation stays.
        if (along.sqrMagnitude() > 1e-8f) transform().rotation(engine::Quaternion::LookRotation(along));
    }
}

void ArrowProjectile::OnRaycastHit(const engine::RaycastHit& hit) {
    // The arrow jumps to the hit point, up to 10 units ahead, within this frame. ShowEffect later
    // reads this position to place the effect.
    transform().position(hit.point);
    engine::GameObject* struck = hit.gameObject();
    // With no struck object the code is 0, which TagHash cannot return, so it matches no target.
    const std::uint32_t tag = struck != nullptr ? TagHash(struck->tag()) : 0;
    Zombie_Manager_Script* zombie =
        struck != nullptr ? struck->transform().root()->gameObject().GetComponent<Zombie_Manager_Script>() : nullptr;
    // A fallen zombie, or a tagged part with no zombie behind it, takes the arrow like a wall.
    const bool standing = zombie != nullptr && !zombie->alreadyDown;
    if (standing && tag == fleshHash) {
        // Raised before Strike, because the reward for the kill multiplies by the streak.
        ScoringManager::consecutiveHeadshots += 1;
        Strike(hit, true);
        ShowEffect(fleshParticleInstance, fleshHitPS);
        Stick();
        if (audioSource && hitSoundFlesh) audioSource->PlayOneShot(hitSoundFlesh);
        return;
    }
    if (standing && tag == stoneHash) {
        ScoringManager::consecutiveHeadshots = 0;
        Strike(hit, false);
        ShowEffect(stoneParticleInstance, stoneHitPS);
        Stick();
        if (audioSource && hitSoundStone) audioSource->PlayOneShot(hitSoundStone);
        return;
    }
    ScoringManager::consecutiveHeadshots = 0;
    // Forgets the effect of an earlier flight, since this hit shows none.
    currentParticleInstance.Reset();
    Stick();
}

// Needs a struck object whose root carries a zombie manager; OnRaycastHit calls it only after
// checking that. The push points from the player to the hit and is normalized, so its size is
// kPush at any distance. With no player, a point one unit behind the hit gives the arrow's own
// direction.
void ArrowProjectile::Strike(const engine::RaycastHit& hit, bool headShot) {
    if (engine::Rigidbody* body = hit.rigidbody.get()) {
        const engine::Vector3 from = ThePlayerGameObject::Instance ? ThePlayerGameObject::Instance->GetPosition()
                                                                   : hit.point - transform().forward();
        body->AddForceAtPosition((hit.point - from).normalized() * kPush, hit.point);
    }
    auto* zombie = hit.gameObject()->transform().root()->gameObject().GetComponent<Zombie_Manager_Script>();
    if (headShot) zombie->ZombiHeadShot();
    else zombie->ReduceHealth(kStoneDamage);
}

void ArrowProjectile::ShowEffect(const engine::Handle<engine::GameObject>& instance,
                                 const engine::Handle<engine::ParticleSystem>& effect) {
    if (!instance) return;
    instance->transform().position(transform().position());
    instance->SetActive(true);
    currentParticleInstance = instance;
    // Counted from the speed at the hit, before the arrow stops.
    const float speed = rigid ? rigid->velocity().magnitude() : 0.0f;
    // The number of particles follows the impact speed: at 25 units a second and a factor of 0.5,
    // 12.5 is rounded down to 12.
    burstControl = {0.0f, static_cast<int>(std::floor(speed * effectOfVelocityOnParticleEmission))};
    if (!effect) return;
    effect->emission.SetBurst(0, burstControl);
    effect->Play();
}

void ArrowProjectile::Stick() {
    if (rigid) {
        rigid->constraints(engine::RigidbodyConstraints::FreezeAll);
        rigid->velocity(engine::Vector3::zero());
        rigid->useGravity(false);
    }
    // Stops Update from turning the arrow along its velocity; it is set even when there is no
    // body.
    collisionHappened = true;
}

// Resets the flight state first and hands the arrow to the bow last, so what the bow receives is
// already unfrozen, hidden and back under the quiver. The frozen constraints must be lifted here,
// or the next shot could not move.
void ArrowProjectile::ReturnToPool() {
    if (rigid) {
        rigid->velocity(engine::Vector3::zero());
        rigid->useGravity(false);
        rigid->constraints(engine::RigidbodyConstraints::None);
    }
    collisionHappened = false;
    currentTime = 0.0f;
    if (currentParticleInstance) currentParticleInstance->SetActive(false);
    arrowHitSomething = false;
    if (trail) trail->SetActive(false);
    transform().SetParent(quiver.get(), false);
    gameObject().SetActive(false);
    if (bowScript) bowScript->Requeue(gameObject());
}
