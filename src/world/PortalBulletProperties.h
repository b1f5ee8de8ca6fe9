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

// The portal's pooled bullet: it flies straight along its nose and feels 5 units ahead. Meeting
// the player it sends them back to where they started; meeting a zone it stops there. Either way
// it leaves a dusty hole with no decal and goes off. It goes off by itself 5 s after each switch-on.
class PortalBulletProperties : public engine::Behaviour {
public:
    static constexpr float kRayLength = 5.0f;
    static constexpr float kSendBackHeight = 3.0f;
    static constexpr const char* kZoneTag = "Zone";
    static constexpr const char* kDeactivate = "DeactivateBullet";

    int bulletDamage = 0;  // the hit rule does not use it
    float bulletSpeed = 10.0f;
    float bulletLifetime = 5.0f;
    engine::LayerMask rayLayer = engine::LayerMask(~0);
    std::vector<engine::AudioClipPtr> bulletImpactBody;
    std::vector<engine::AudioClipPtr> bulletImpactHead;      // not used
    std::vector<engine::AudioClipPtr> bulletImpactTerrain;   // not used
    std::vector<engine::AudioClipPtr> bulletImpactConcrete;  // not used
    engine::Handle<GameObjectPool_Instantiator> bulletPropHolePool;
    engine::Handle<engine::AudioSource> audioSource;
    engine::Handle<engine::Transform> bulletTransform;
    engine::Handle<engine::Rigidbody> rigidBody;
    engine::Handle<engine::GameObject> thePlayer;
    engine::RaycastHit hit;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    virtual void SetStartVariables();
    virtual void ShootReconRaycast(float speed, int damage);
    void DeactivateBullet();

    const engine::MethodTable& methods() const override;

private:
    void LeaveHole();
    bool warnedNoPool_ = false;
};
