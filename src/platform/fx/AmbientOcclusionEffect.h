#pragma once

#include "platform/core/Component.h"

namespace engine {

// The screen-space ambient-occlusion effect of the camera on the same object; the renderer
// applies it while this component is enabled.
class AmbientOcclusionEffect : public Component {
public:
    float intensity = 1.0f;
    float radius = 0.5f;
};

}  // namespace engine
