#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Slider.h"

// Shows the slider's value, cut (not rounded) to two decimals, on the text of its own object.
class ReadSliderValue : public engine::Behaviour {
public:
    engine::Handle<engine::Slider> slider;

    void Update() override;

    // The value as the read-out shows it: truncate(value x 100) / 100 in single precision, so
    // 0.239 reads 0.23 (and 0.53, whose hundredfold is 52.9999962, reads 0.52).
    static std::string ReadOut(float value);

private:
    bool shown = false;
    float shownValue = 0.0f;
    bool warned = false;
};
