#pragma once

#include <string>

#include "platform/core/Behaviour.h"

// The tip line on the object tagged "TipsOnDemand": every one-line message for the player.
class TipsOnDemandText : public engine::Behaviour {
public:
    static constexpr const char* kTag = "TipsOnDemand";
    static constexpr float kShowSeconds = 4.0f;

    TipsOnDemandText();

    // What the line shows. Until the UI text component exists the line is this text itself.
    std::string tipsText;

    // Shows the text; it clears 4 s after the last message.
    void CustomTipsText(const std::string& customText);
    void CleanTextField();

    // The tip line of the scene, or null (with a warning) when there is none.
    static TipsOnDemandText* Find();
};
