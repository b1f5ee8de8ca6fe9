#pragma once

#include <array>
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/math/Vector2.h"

namespace engine {
class Camera;
}

// A touch-driven orthographic camera: one finger pans, two fingers pinch to zoom and twist to roll.
class TouchCamera : public engine::Behaviour {
public:
    // Shorter touch spans than this are taken as two fingers on one point: no pinch, no roll.
    static constexpr float kMinimumSpan = 1e-3f;

    std::array<std::optional<engine::Vector2>, 2> oldTouchPositions;
    engine::Vector2 oldTouchVector;
    float oldTouchDistance = 0.0f;

    void Update() override;

private:
    void Pan(engine::Camera& camera, engine::Vector2 position);
    void PinchAndRoll(engine::Camera& camera, engine::Vector2 a, engine::Vector2 b);
};
