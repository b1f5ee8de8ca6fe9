#pragma once

#include "platform/gfx/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A sprite (or a plain rectangle) in a colour; a filled image shows only fillAmount of
// itself, grown from fillOrigin (0 = left / bottom / the radial start at the top).
class Image : public Graphic {
public:
    const SpritePtr& sprite() const { return sprite_; }
    void sprite(SpritePtr value) { sprite_ = std::move(value); }

    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void fillAmount(float value);

private:
    SpritePtr sprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
