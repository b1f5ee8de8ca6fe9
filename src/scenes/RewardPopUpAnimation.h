#pragma once

#include "platform/anim/AnimatorController.h"

// The reward pop-up's animation: hidden until "Display" is set, then a short pop whose end
// event hides the pop-up again.
class RewardPopUpAnimation {
public:
    static constexpr float kPopSeconds = 0.8f;
    static constexpr float kEndEventAt = 0.75f;

    static engine::AnimatorControllerPtr Controller();
};
