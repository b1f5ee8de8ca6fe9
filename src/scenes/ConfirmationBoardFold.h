#pragma once

#include "platform/anim/AnimatorController.h"
#include "platform/core/Behaviour.h"

// A confirmation board's animation: it stands open while "Grow" is set; once "Grow" is cleared it
// shrinks and its end event hides the board, so its buttons no longer stand in the gaze's way.
class ConfirmationBoardFold : public engine::Behaviour {
public:
    static constexpr float kFoldSeconds = 0.25f;
    static constexpr const char* kFoldedEvent = "FoldAway";
    // The child that shrinks: the board's own scale is the world canvas's.
    static constexpr const char* kFacePath = "Face";

    const engine::MethodTable& methods() const override;
    void FoldAway();

    static engine::AnimatorControllerPtr Controller();
};
