#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/fx/SpriteRenderer.h"

// On each crosshair item: fills the shop's preview while the gaze rests on the item, and shows
// or hides the preview with the gaze.
class DisplayReticle : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> reticlePreview;
    engine::Handle<engine::SpriteRenderer> spriteRendererGObject;
    int getPrice = 0;

    void Start() override;
    void Update() override;
    // The gaze's call while it looks at the item.
    void DisplayReticleImage();

private:
    bool previewMissingReported_ = false;
};
