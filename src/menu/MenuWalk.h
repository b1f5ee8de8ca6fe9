#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class CameraVRLook;
class PlayOneShoot;

// Footsteps in the menu: one step every 0.7 s while the player walks with empty hands, the two
// feet's clips in turn.
class MenuWalk : public engine::Behaviour {
public:
    static constexpr float kStepInterval = 0.7f;
    static constexpr int kFirstFootClip = 1;
    static constexpr int kSecondFootClip = 2;

    // The weapon holder: while it is up, the training zone's shots drown the steps.
    engine::Handle<engine::GameObject> weaponChanger;
    engine::Handle<PlayOneShoot> plyShoot;
    engine::Handle<CameraVRLook> walkingSpeed;
    float nextStep = 0.0f;
    // Whether the last step was the first foot's.
    bool stepOrder = false;

    void Start() override;
    void Update() override;
};
