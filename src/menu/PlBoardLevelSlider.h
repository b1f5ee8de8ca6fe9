#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Slider.h"

// The kills as a bar, as they stood when the scene started.
class PlBoardLevelSlider : public engine::Behaviour {
public:
    engine::Handle<engine::Slider> levelSlider;

    void Start() override;
};
