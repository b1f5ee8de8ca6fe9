#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/gfx/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The crosshair shop's large preview: the crosshair looked at and its price.
class SetImageReticleCanvas : public engine::Behaviour {
public:
    static constexpr const char* kTag = "ReticlePreview";

    engine::Handle<engine::Image> reticleImage;
    engine::Handle<engine::Text> price;
    float magnification = 1.0f;  // not used

    void SetReticle(const engine::SpritePtr& image, const std::string& text);
};
