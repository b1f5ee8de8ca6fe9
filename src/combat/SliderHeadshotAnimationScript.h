#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

// The HUD head-shot slider's animation flag, set and cleared by the slider's own animation events.
class SliderHeadshotAnimationScript : public engine::Behaviour {
public:
    static constexpr const char* kFlag = "PlayStop";

    engine::Handle<engine::Animator> sliderHeadShotAnimation;

    const engine::MethodTable& methods() const override;
    void PlayOnlyOnce();
    void StopPlaybackAnimation();
};
