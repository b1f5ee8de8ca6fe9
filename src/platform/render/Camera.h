#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/gfx/RenderTexture.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace engine {

// Creation order of components: by their objects, then among one object's components.
bool CreatedEarlier(const Component* a, const Component* b);

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// The part of the screen (or target texture) a camera draws into, in 0..1 from the bottom left.
struct CameraRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
};

// A view of the scene. Cameras draw in order of depth, lowest first, so a weapon camera of
// higher depth that clears only depth draws the held weapon over the view. A camera with a
// target texture draws into it instead of the screen (before the screen's cameras).
class Camera : public Component {
public:
    // The enabled camera on the earliest created active object tagged "MainCamera", or null.
    static Camera* main();
    // Every enabled camera on an active object of the scene, in creation order.
    static std::vector<Camera*> allCameras();
    // The same cameras in the order they were enabled, kept as they enable and disable.
    static ComponentRegistry<Camera>& Enabled();

    // Vertical field of view in degrees, kept within 1e-5..179.
    float fieldOfView() const { return fieldOfView_; }
    void fieldOfView(float degrees);
    float nearClipPlane() const { return near_; }
    void nearClipPlane(float value) { near_ = value; }
    float farClipPlane() const { return far_; }
    void farClipPlane(float value) { far_ = value; }
    bool orthographic() const { return orthographic_; }
    void orthographic(bool value) { orthographic_ = value; }
    // Half the view's height in world units, for an orthographic camera.
    float orthographicSize() const { return orthographicSize_; }
    void orthographicSize(float value) { orthographicSize_ = value; }
    float depth() const { return depth_; }
    void depth(float value) { depth_ = value; }
    // One bit per layer; -1 sees every layer.
    std::int32_t cullingMask() const { return cullingMask_; }
    void cullingMask(std::int32_t mask) { cullingMask_ = mask; }
    bool SeesLayer(int layer) const { return ((static_cast<std::uint32_t>(cullingMask_) >> layer) & 1u) != 0; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void clearFlags(CameraClearFlags value) { clearFlags_ = value; }
    Color backgroundColor() const { return backgroundColor_; }
    void backgroundColor(Color value) { backgroundColor_ = value; }
    CameraRect rect() const { return rect_; }
    void rect(CameraRect value) { rect_ = value; }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void targetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

    // Size of what it draws into, in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of its view, unless set; ResetAspect goes back to following the view.
    float aspect() const;
    void aspect(float value) { aspectOverride_ = value; }
    void ResetAspect() { aspectOverride_ = 0.0f; }

    // OpenGL conventions: the camera looks down -Z of its camera space.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // x, y in pixels from the bottom left of its view (0..1 for viewport points); z is the
    // distance in front of the camera along its forward axis.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    // Draws the camera's view now (into its target texture); nothing happens headless.
    void Render();

    void OnEnable() override { Enabled().Add(this); }
    void OnDisable() override { Enabled().Remove(this); }

private:
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float depth_ = 0.0f;
    std::int32_t cullingMask_ = -1;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 0.0f};
    CameraRect rect_;
    float aspectOverride_ = 0.0f;
    std::shared_ptr<RenderTexture> targetTexture_;
};

}  // namespace engine
