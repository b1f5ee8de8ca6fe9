#pragma once

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/gfx/Sprite.h"
#include "platform/math/Color.h"

namespace engine {

// A sprite drawn as a flat picture in the world at its object, one unit per 100 pixels,
// facing along the object's forward axis.
class SpriteRenderer : public Component {
public:
    // The enabled ones on active objects, in the order they were enabled, for drawing.
    static ComponentRegistry<SpriteRenderer>& Enabled() {
        static ComponentRegistry<SpriteRenderer> enabled;
        return enabled;
    }
    void OnEnable() override { Enabled().Add(this); }
    void OnDisable() override { Enabled().Remove(this); }

    const SpritePtr& sprite() const { return sprite_; }
    void sprite(SpritePtr value) { sprite_ = std::move(value); }

    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;

private:
    SpritePtr sprite_;
};

}  // namespace engine
