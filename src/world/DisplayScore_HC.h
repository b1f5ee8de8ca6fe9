#pragma once

#include "platform/core/Handle.h"
#include "platform/ui/Text.h"
#include "world/SceneEndPanel.h"

// HardCore's own fading panel. HardCore ends on the missions' panel instead, so nothing starts
// this one; a scene may still set deadEffectStart to show it.
class DisplayScore_HC : public SceneEndPanel<DisplayScore_HC> {
public:
    static constexpr const char* kTitle = "You fought well!!!!";

    engine::Handle<engine::Text> timeSirvived;  // not used
    int timeSurvived = 0;                       // not used

protected:
    const char* Title() const override { return kTitle; }
};
