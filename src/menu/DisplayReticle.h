#pragma once

#include "platform/core/Behaviour.h"

// A crosshair item of the crosshair shop; the gaze asks it to show its preview.
// Only what the gaze uses so far; the crosshair shop fills in the preview.
class DisplayReticle : public engine::Behaviour {
public:
    int previewsShown = 0;
    void DisplayReticleImage() { ++previewsShown; }
};
