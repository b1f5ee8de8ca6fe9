#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"

class WeaponStatus;

// On a weapon that can take a scope: fits the scope when the weapon has one.
class AcogAimingPosition : public engine::Behaviour {
public:
    engine::Handle<WeaponStatus> weaponInfo;
    engine::Handle<engine::GameObject> scopeItself;
    // The aim-up position with the scope fitted.
    engine::Vector3 aimingUpPosition;
    // Not used.
    engine::Handle<engine::Camera> acogCamera;
    engine::Vector3 acogCameraPosition;

    void Start() override;
};
