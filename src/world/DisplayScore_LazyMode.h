#pragma once

#include "world/SceneEndPanel.h"

// The end panel of Lazy Mode: once the end line is reached the screen fades to black and the panel
// shows the fight's counters under "Overrun!!!!".
class DisplayScore_LazyMode : public SceneEndPanel<DisplayScore_LazyMode> {
public:
    static constexpr const char* kTitle = "Overrun!!!!";

protected:
    const char* Title() const override { return kTitle; }
};
