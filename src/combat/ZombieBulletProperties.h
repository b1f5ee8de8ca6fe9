#pragma once

#include <vector>

#include "combat/GameObjectPool_Instantiator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

// The shooter zombie's pooled bullet: its damage and speed come from the player's tier each time
// it is switched on; it flies straight along its nose, feels 5 units ahead every frame and stops
// at the player, a prop or the floor, leaving a hole with dust but no decal. It switches itself
// off 5 s into a flight at the latest.
class ZombieBulletProperties : public engine::Behaviour {
public:
    static constexpr float kRayLength = 5.0f;
    static constexpr float kLifetime = 5.0f;
    static constexpr const char* kDeactivate = "DeactivateBullet";

    // Damage and speed of a bullet fired at this tier.
    struct TierValues {
        int damage = 0;
        float speed = 0.0f;
    };
    static TierValues ForTier(int tier);

    int bulletDamage = 0;
    float bulletSpeed = 0.0f;
    engine::Handle<GameObjectPool_Instantiator> bulletPropHolePool;
    engine::Handle<engine::AudioSource> audioSource;  // kept, not used
    engine::Handle<engine::Transform> bulletInstanceTransform;  // kept, not used
    engine::Handle<engine::Rigidbody> rigidBullet;
    engine::Handle<engine::GameObject> thePlayer;  // kept, not used
    float bulletRaycastShoot = kRayLength;
    engine::RaycastHit testHitplace;
    engine::LayerMask rayLayer = engine::LayerMask(~0);
    bool hitsomething = false;  // not used
    std::vector<engine::AudioClipPtr> bulletImpactHead;  // not used
    std::vector<engine::AudioClipPtr> bulletImpactBody;
    std::vector<engine::AudioClipPtr> bulletImpactTerrain;  // not used
    std::vector<engine::AudioClipPtr> bulletImpactConcrete;
    float bulletLifetime = kLifetime;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    virtual void SetStartVariables();
    virtual void ShootReconRaycast(float speed, int damage);

    // The next hole of the scene's ring at the hit, with the clip and dust, no decal.
    void BulletHoleManager(const engine::RaycastHit& hit, const engine::AudioClipPtr& clip);
    // One clip of the list at random; null for an empty list.
    static engine::AudioClipPtr AudioRandomizer(const std::vector<engine::AudioClipPtr>& clips);
    void DeactivateBullet();

    const engine::MethodTable& methods() const override;

private:
    bool warnedNoPool_ = false;
};
