#pragma once

#include <memory>

#include "platform/gfx/Texture.h"
#include "platform/math/Rect.h"
#include "platform/ui/Graphic.h"

namespace engine {

// A texture shown as it is, in its graphic's colour: what a camera draws into a render
// texture (the scope's lens, the radar) shows on the HUD this way.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void texture(std::shared_ptr<Texture> value) { texture_ = std::move(value); }
    // The part of the texture shown, in 0..1 texture coordinates.
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

private:
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
