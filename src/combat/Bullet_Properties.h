#pragma once

#include <array>
#include <vector>

#include "combat/GameObjectPool_Instantiator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/fx/TrailRenderer.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

class Zombie_Manager_Script;

// The player's pooled bullet: flies along its nose, looks a short ray ahead every physics step
// and applies the rule the struck object's tag selects; beyond a third of its range the nose
// drops. Every flight starts clean: no motion, no trail, no memory of the last flight's hits.
class Bullet_Properties : public engine::Behaviour {
public:
    // A bullet sets off each pick-up or bomb at most once a flight; more than this many in one
    // flight forget the oldest.
    static constexpr int kTriggersRemembered = 8;
    // The ray looks this far ahead before the first physics step, then speed / kRayDivisor.
    static constexpr float kFirstRayLength = 20.0f;
    static constexpr float kRayDivisor = 20.0f;

    float bulletSpeed = 0.0f;
    float bulletRange = 0.0f;
    float stoppingPower = 0.0f;
    // Below 0 the bullet detects nothing.
    int bulletPenetration = 0;
    int bulletDamage = 0;
    engine::RaycastHit testHitplace;
    engine::Handle<engine::Rigidbody> rigidBullet;
    // [0] a head shot, [1] a head shot through a helmet.
    std::vector<engine::AudioClipPtr> bulletImpactHead;
    std::vector<engine::AudioClipPtr> bulletImpactBody;
    std::vector<engine::AudioClipPtr> bulletImpactConcrete;
    engine::Handle<engine::TrailRenderer> trail;
    engine::Handle<engine::GameObject> Player;
    engine::Handle<GameObjectPool_Instantiator> bulletPropHolePool;
    engine::Handle<Zombie_Manager_Script> zScriptManager;
    // The zombie whose body this flight hit; -1 for none.
    int zombieIDNumber = -1;
    engine::LayerMask rayLayer = engine::LayerMask(~0);
    float bulletRaycastShoot = kFirstRayLength;
    bool hitsomething = false;
    engine::Handle<engine::AudioSource> audioSource;

    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

    virtual void SetStartVariables();
    virtual void ShootReconRaycast(float speed, float range, float stoppingPow, int penetration, int damage);

    // A clean flight: motion stopped, trail cleared, hits of the last flight forgotten.
    void BeginFlight();
    // All motion stopped, pending forces forgotten.
    void Restart();

private:
    using Mark = GameObjectPool_Instantiator::Mark;
    // What ends a flight at the struck object.
    struct Ending {
        engine::AudioClipPtr clip;
        Mark mark = Mark::Dirt;
        bool decalShown = false;
    };

    void ApplyHitRule(const engine::RaycastHit& hit, float stoppingPow, int penetration, int damage);
    // The pick-up and bomb rules; false when the tag is none of them.
    bool TriggerPickUp(engine::GameObject& struck);
    // Whether this flight set off that object already (and remembers it if not).
    bool AlreadyTriggered(const engine::GameObject& struck);
    void VestRule(engine::GameObject& struck, const engine::RaycastHit& hit, int damage);
    void BodyRule(Zombie_Manager_Script& zombie, const engine::RaycastHit& hit, float stoppingPow, int damage);
    void HeadRule(Zombie_Manager_Script& zombie, const engine::RaycastHit& hit, float stoppingPow, int headClip);
    void HelmetRule(Zombie_Manager_Script& zombie, const engine::RaycastHit& hit, float stoppingPow, int penetration,
                    int damage);
    void EndFlight(const engine::RaycastHit& hit, const Ending& ending);
    void Drop();
    bool Strikable(const Zombie_Manager_Script& zombie) const;
    static engine::AudioClipPtr AnyOf(const std::vector<engine::AudioClipPtr>& clips);
    engine::AudioClipPtr HeadClip(int index) const;

    std::array<int, kTriggersRemembered> triggered_{};
    int triggeredCount_ = 0;
    bool warnedNoPool_ = false;
};
