#include "menu/GazeHeldSheet.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float kDegrees = 57.2957795f;

float YawOf(engine::Vector3 forward) { return std::atan2(forward.x, forward.z) * kDegrees; }
float PitchOf(engine::Vector3 forward) { return -std::asin(engine::Mathf::Clamp(forward.y, -1.0f, 1.0f)) * kDegrees; }

// A turn across the back, taken the short way round.
float Wrapped(float degrees) {
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}

}  // namespace

engine::Vector2 GazeHeldSheet::ShiftFor(float yawDegrees, float pitchDegrees, float fieldOfView,
                                        float halfCanvasHeight) {
    const float halfView = std::tan(fieldOfView / 2.0f / kDegrees);
    if (halfView <= 0.0f) return {};
    // A point a turn away from the middle lies tan(turn) / tan(half the view) of the half height off it.
    const float perUnit = halfCanvasHeight / halfView;
    const auto along = [perUnit](float degrees) {
        const float clamped = engine::Mathf::Clamp(degrees, -80.0f, 80.0f);
        return std::tan(clamped / kDegrees) * perUnit;
    };
    // Turning right moves the panel left; looking down moves it up.
    return {-along(yawDegrees), along(pitchDegrees)};
}

engine::Camera* GazeHeldSheet::View() {
    if (!view) view = engine::Camera::main();
    return view.get();
}

void GazeHeldSheet::OnEnable() {
    engine::Camera* camera = View();
    resting_ = camera != nullptr;
    if (!resting_) return;
    const engine::Vector3 forward = camera->transform().forward();
    restYaw_ = YawOf(forward);
    restPitch_ = PitchOf(forward);
    // Each showing hangs the panel afresh where the player looks.
    engine::RectTransform& rect = engine::RectTransform::Of(gameObject());
    if (!homeKept_) restAt_ = rect.anchoredPosition();
    homeKept_ = true;
    rect.anchoredPosition(restAt_);
}

void GazeHeldSheet::LateUpdate() {
    engine::Camera* camera = View();
    if (!resting_ || camera == nullptr) return;
    const engine::Vector3 forward = camera->transform().forward();
    const engine::Vector2 shift = ShiftFor(Wrapped(YawOf(forward) - restYaw_), Wrapped(PitchOf(forward) - restPitch_),
                                           camera->fieldOfView(), halfCanvasHeight);
    engine::RectTransform::Of(gameObject()).anchoredPosition(restAt_ + shift);
}
