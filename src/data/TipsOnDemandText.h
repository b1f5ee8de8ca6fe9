#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

// The tip line on the object tagged "TipsOnDemand": every one-line message for the player.
class TipsOnDemandText : public engine::Behaviour {
public:
    static constexpr const char* kTag = "TipsOnDemand";
    static constexpr float kShowSeconds = 4.0f;

    const engine::MethodTable& methods() const override;

    // The text component the line shows.
    engine::Handle<engine::Text> tipsText;

    // Shows the text; it clears 4 s after the last message.
    void CustomTipsText(const std::string& customText);
    void CleanTextField();
    // What the line shows now; empty without a text component.
    std::string shown() const;

    // The tip line of the scene, or null (with a warning) when there is none.
    static TipsOnDemandText* Find();
};
