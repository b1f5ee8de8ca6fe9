#pragma once

#include "platform/core/Behaviour.h"

// The menu's gaze selector. Only the switch the fight scenes turn off so far; the gaze
// selection builds on it.
class MenuRaycasterSelect : public engine::Behaviour {
public:
    static constexpr const char* kPointerTag = "MenuRaycaster";

    // Whether the gaze selection runs.
    bool scriptRun = true;
};
