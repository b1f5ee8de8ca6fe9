#pragma once

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/math/Color.h"

namespace engine {

enum class LightType { Directional };

// The sun: a directional light shining along its object's forward axis. The renderer uses
// the earliest created enabled one.
class Light : public Component {
public:
    LightType type() const { return type_; }
    void type(LightType value) { type_ = value; }
    Color color() const { return color_; }
    void color(Color value) { color_ = value; }
    float intensity() const { return intensity_; }
    void intensity(float value) { intensity_ = value < 0.0f ? 0.0f : value; }

    // The lights enabled on active objects, in the order they were enabled.
    static ComponentRegistry<Light>& Enabled() {
        static ComponentRegistry<Light> enabled;
        return enabled;
    }
    void OnEnable() override { Enabled().Add(this); }
    void OnDisable() override { Enabled().Remove(this); }

private:
    LightType type_ = LightType::Directional;
    Color color_ = Color::white();
    float intensity_ = 1.0f;
};

}  // namespace engine
