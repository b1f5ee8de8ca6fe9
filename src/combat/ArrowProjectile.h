#pragma once

#include <cstdint>
#include <string>

#include "platform/archery/BowArrow.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

// The game's arrow, from the bow's pool: once loosed it turns along its path, finds what is
// ahead with a short ray, and by the tag of what it struck kills with a head shot, deals
// damage or just sticks; it goes back to the quiver five seconds after it left the bow.
class ArrowProjectile : public engine::BowArrow {
public:
    static constexpr float kRayLength = 10.0f;
    static constexpr float kPush = 10000.0f;
    static constexpr int kStoneDamage = 250;
    static constexpr float kLowestHeight = -2.0f;

    engine::Handle<engine::BoxCollider> boxCollider;
    engine::Handle<engine::AudioSource> audioSource;
    float currentTime = 0.0f;
    bool collisionHappened = false;
    bool arrowHitSomething = false;
    float timeLimitToDePool = 5.0f;
    float effectOfVelocityOnParticleEmission = 0.5f;
    engine::Prefab projectileHitParticleFlesh, projectileHitParticleWood, projectileHitParticleStone,
        projectileHitParticleMetal;
    engine::AudioClipPtr hitSoundFlesh, hitSoundWood, hitSoundStone, hitSoundMetal;
    // The head-shot target's tag, the damage target's, and two whose effects never show.
    std::string fleshDetectionTagToHash = "ZombieBody";
    std::string woodDetectionTagToHash = "Prop";
    std::string stoneDetectionTagToHash = "ZombieHead";
    std::string metalDetectionTagToHash = "Metal";
    static inline std::uint32_t fleshHash = 0, woodHash = 0, stoneHash = 0, metalHash = 0, projectileHash = 0;
    // Compared with the wood and metal tags and the arrow's own, but never given a value, so
    // those rules never run.
    static inline std::uint32_t contactHash = 0;
    engine::Handle<engine::GameObject> fleshParticleInstance, woodParticleInstance, stoneParticleInstance,
        metalParticleInstance;
    engine::Handle<engine::ParticleSystem> fleshHitPS, woodHitPS, stoneHitPS, metalHitPS;
    engine::Handle<engine::GameObject> currentParticleInstance;
    engine::ParticleBurst burstControl;
    int arrowHitLayer = engine::Physics::DefaultRaycastLayers;
    engine::RaycastHit rayHit;
    engine::Handle<engine::GameObject> trail;

    void Start() override;
    void Update() override;
    void PoolTheParticles() override;
    void OnRaycastHit(const engine::RaycastHit& hit);

    // A stable, never-zero code of a tag.
    static std::uint32_t TagHash(const std::string& tag);

private:
    void ReturnToPool();
    void Stick();
    void ShowEffect(const engine::Handle<engine::GameObject>& instance, const engine::Handle<engine::ParticleSystem>& effect);
    void Strike(const engine::RaycastHit& hit, bool headShot);
    static void MakeEffect(ArrowProjectile& arrow, const engine::Prefab& from, engine::Handle<engine::GameObject>& instance,
                           engine::Handle<engine::ParticleSystem>& effect);
};
