#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace engine {

// One live particle, in its system's simulation space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
    float size = 1.0f;
    Color color;
};

}  // namespace engine
