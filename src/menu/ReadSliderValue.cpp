#include "menu/ReadSliderValue.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Text.h"

std::string ReadSliderValue::ReadOut(float value) {
    const float cut = std::trunc(value * 100.0f) / 100.0f;
    // Adding zero drops the sign of a negative zero, so -0.001 reads 0 and not -0.
    return engine::NumberText::Shortest(cut + 0.0f);
}

void ReadSliderValue::Update() {
    auto* text = GetComponent<engine::Text>();
    if (!slider || text == nullptr) {
        if (!warned) engine::Log::Warning("Slider read-out " + gameObject().name() + " has no slider or no text");
        warned = true;
        return;
    }
    const float value = slider->value();
    // The text is rewritten only when the value moved, so an idle slider costs nothing.
    if (shown && value == shownValue) return;
    text->Assign(ReadOut(value));
    shown = true;
    shownValue = value;
}
