/*
 * Sets its own object's slider to a fixed value on each enable and offers its change handler by
 * name.
 */
#include "menu/OnEnableSlider.h"

#include "platform/ui/Slider.h"

const engine::MethodTable& OnEnableSlider::methods() const {
    static const auto table =
        engine::MethodTable::Of<OnEnableSlider>({{"OnSliderValueChanged", &OnEnableSlider::OnSliderValueChanged}});
    return table;
}

void OnEnableSlider::OnEnable() {
    auto* slider = GetComponent<engine::Slider>();
    if (slider == nullptr) return;
    slider->value(kShownValue);
    // Read back, so the field holds what the slider reports.
    sliderValue = slider->value();
}
