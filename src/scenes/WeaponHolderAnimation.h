#pragma once

#include "platform/anim/AnimatorController.h"

// The weapon holder's animator: idle, and the change (while the flag "Change" is set) that
// swaps the slots half way ("WeaponActivateDeactivate") and ends with "StopAnimation".
class WeaponHolderAnimation {
public:
    // Seconds at speed 1 (the change plays at the new weapon's reload speed).
    static constexpr float kChangeSeconds = 0.6f;
    static constexpr float kSwapAt = 0.3f;
    static constexpr float kStopAt = 0.58f;

    static engine::AnimatorControllerPtr Controller();
};
