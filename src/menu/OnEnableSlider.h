#pragma once

#include "platform/core/Behaviour.h"

// A slider that shows 40 whenever it appears.
class OnEnableSlider : public engine::Behaviour {
public:
    static constexpr float kShownValue = 40.0f;

    float sliderValue = 0.0f;
    float checkInterval = 0.0f;  // not used

    const engine::MethodTable& methods() const override;
    void OnEnable() override;
    // A slider's change event may call it; it does nothing.
    void OnSliderValueChanged() {}
};
