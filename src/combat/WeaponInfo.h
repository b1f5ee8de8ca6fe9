#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

// Two aim positions of a weapon, kept with it for the weapon's own animations.
class WeaponInfo : public engine::Component {
public:
    engine::Vector3 _aimUp;
    engine::Vector3 _aimDown;

    engine::Vector3 AimUp() const { return _aimUp; }
    void AimUp(engine::Vector3 value) { _aimUp = value; }
    engine::Vector3 AimDown() const { return _aimDown; }
    void AimDown(engine::Vector3 value) { _aimDown = value; }
};
