#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class CameraVRLook;

// Below the view: sways the held weapons while the player walks, at half speed while aiming down
// the scope (walking at half speed).
class WeaponSwayControl : public engine::Behaviour {
public:
    static constexpr const char* kSwayFlag = "Sway";

    engine::Handle<engine::Animator> weaponSway;
    engine::Handle<CameraVRLook> walkingSpeed;

    const engine::MethodTable& methods() const override;
    void Start() override;
    void Update() override;
    // Takes both references anew, then sways as a frame does.
    void ExternalWalkMethodCall();

private:
    void FindReferences();
    bool warnedNoView_ = false;
};
