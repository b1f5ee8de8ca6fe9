#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class AddAmmoHealth;

// The supply box's target: it faces the player, and a shot on it opens the box.
class LookAtPlayer : public engine::Behaviour {
public:
    static constexpr const char* kTag = "Ammo";

    engine::Handle<AddAmmoHealth> addAmmo;
    engine::Handle<engine::GameObject> exlosion;
    // A shot has reached it.
    bool givenAmmo = false;

    void Update() override;
    void GetBullets();
};
