/*
 * Finds cameras and converts points between world, viewport and pixel space. The pixel size comes
 * from the target texture or the screen, cut down by the view rectangle; the aspect follows from
 * it unless overridden, and the projection from the aspect. World points pass through the view and
 * projection matrices, while the way back is built from the camera's own axes without inverting a
 * matrix.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/gfx/GraphicsDevice.h"
#include "platform/window/Screen.h"

namespace engine {

bool CreatedEarlier(const Component* a, const Component* b) {
    const int objectA = a->gameObject().GetInstanceID();
    const int objectB = b->gameObject().GetInstanceID();
    // Comparing the objects first keeps one object's components together; the components' own IDs
    // only break ties.
    if (objectA != objectB) return objectA < objectB;
    return a->GetInstanceID() < b->GetInstanceID();
}

Camera* Camera::main() {
    if (!Runtime::Exists()) return nullptr;
    // Game code asks for it every frame, so it looks without making lists.
    Camera* found = nullptr;
    Runtime::Current().scene().FindWithTag("MainCamera", [&found](const GameObject& object) {
        for (const auto& component : object.components()) {
            auto* camera = dynamic_cast<Camera*>(component.get());
            // The tag alone is not enough: the object must also carry a live, enabled camera.
            if (camera != nullptr && camera->alive() && camera->isActiveAndEnabled()) {
                found = camera;
                return true;
            }
        }
        return false;
    });
    return found;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> found;
    if (!Runtime::Exists()) return found;
    const std::vector<Camera*>& enabled = Enabled().Snapshot();
    // Sorting works on a copy, so the registry keeps its enabling order.
    found.assign(enabled.begin(), enabled.end());
    std::sort(found.begin(), found.end(), CreatedEarlier);
    return found;
}

ComponentRegistry<Camera>& Camera::Enabled() {
    static ComponentRegistry<Camera> enabled;
    return enabled;
}

// Both limits protect the projection: the tangent of half the angle is 0 at 0 degrees and grows
// without bound toward 180.
void Camera::fieldOfView(float degrees) { fieldOfView_ = Mathf::Clamp(degrees, 1e-5f, 179.0f); }

int Camera::pixelWidth() const {
    const int full = targetTexture_ ? targetTexture_->width() : Screen::width();
    return Mathf::Max(1, Mathf::RoundToInt(full * Mathf::Clamp01(rect_.width)));
}

int Camera::pixelHeight() const {
    const int full = targetTexture_ ? targetTexture_->height() : Screen::height();
    // A height of 1080 with a rectangle height of 0.5 gives 540. The minimum of 1 keeps aspect()
    // from dividing by zero when the rectangle is empty.
    return Mathf::Max(1, Mathf::RoundToInt(full * Mathf::Clamp01(rect_.height)));
}

float Camera::aspect() const {
    if (aspectOverride_ > 0.0f) return aspectOverride_;
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // The object's scale is left out, so scaling it does not stretch the view. Z is negated after
    // the inverse, which puts points in front of the camera at negative z.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic_) return Matrix4x4::Perspective(fieldOfView_, aspect(), near_, far_);
    const float h = orthographicSize_;
    const float w = h * aspect();
    // Size 5 with aspect 2 spans -10..10 across and -5..5 up.
    return Matrix4x4::Ortho(-w, w, -h, h, near_, far_);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector4 clip = projectionMatrix() * (worldToCameraMatrix() * Vector4{world, 1.0f});
    // In perspective, w is near zero for points level with the camera, so a tiny value replaces it
    // in the division.
    const float w = Mathf::Abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const float distance = Vector3::Dot(world - transform().position(), transform().forward());
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, distance};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const float nx = viewport.x * 2.0f - 1.0f;
    const float ny = viewport.y * 2.0f - 1.0f;
    float halfHeight = orthographicSize_;
    // Half the view's height at that distance: 60 degrees at distance 10 gives 10 * tan(30°),
    // about 5.77.
    if (!orthographic_) halfHeight = viewport.z * Mathf::Tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
    const Transform& t = transform();
    return t.position() + t.forward() * viewport.z + t.right() * (nx * halfHeight * aspect()) +
           t.up() * (ny * halfHeight);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(
        {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z});
}

void Camera::Render() {
    if (GraphicsDevice* device = GraphicsDevice::Current()) device->RenderCamera(*this);
}

}  // namespace engine
