#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

// The shooter zombie's gun: each shot aims the muzzle at the player with a little sideways spread
// and sends the pool's next zombie bullet out of it.
class ShooterShoot : public engine::Behaviour {
public:
    static constexpr float kSpreadX = 0.5f;
    static constexpr float kSpreadY = 0.001f;

    engine::Handle<engine::Transform> bulletSpawn;  // the muzzle
    float nextShoot = 0.0f;  // not used
    engine::RaycastHit rayHit;  // not used
    engine::LayerMask rayLayer;  // not used

    // One bullet at the player; nothing without a player, a muzzle or a bullet.
    void Shoot();
};
