#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

// A screen panel that the gaze reads as if it hung in the world where the player looked when it
// showed: turning the view slides it the other way, so the gaze in the screen's middle can be
// turned onto each of its buttons.
class GazeHeldSheet : public engine::Behaviour {
public:
    // The view whose turns move the panel; the main camera when not set.
    engine::Handle<engine::Camera> view;
    // Canvas units of the panel's canvas from its middle to its top edge.
    float halfCanvasHeight = 540.0f;

    void OnEnable() override;
    void LateUpdate() override;

    // How far the panel moves, in canvas units, for a turn of the view (yaw right and pitch down
    // positive, in degrees) seen through a vertical field of view of that many degrees.
    static engine::Vector2 ShiftFor(float yawDegrees, float pitchDegrees, float fieldOfView, float halfCanvasHeight);

private:
    engine::Camera* View();
    engine::Vector2 restAt_;
    float restYaw_ = 0.0f;
    float restPitch_ = 0.0f;
    bool resting_ = false;
    bool homeKept_ = false;
};
