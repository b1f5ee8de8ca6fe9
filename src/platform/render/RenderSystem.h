#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/gfx/GraphicsDevice.h"
#include "platform/render/FrameStats.h"

namespace engine {

class AmbientOcclusionPass;
class Camera;
class EffectsDrawer;
class GlBatch;
class GlRenderTarget;
class GpuResources;
class SceneDrawer;
class TextDrawer;
class UiDrawer;
struct UIDrawItem;
class Window;

// Draws the scene through its cameras into the window, once per frame: cameras with a
// target texture first, then the screen's cameras by depth, then the frame-time overlay.
// The frame is kept in a buffer of its own, so the last one can be read back (screenshots).
class RenderSystem : public Subsystem, public GraphicsDevice {
public:
    // Needs the window's OpenGL context to be current; check ok() after.
    explicit RenderSystem(std::shared_ptr<Window> window);
    ~RenderSystem() override;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Window events: close and the quit key end the run, focus reaches the behaviours.
    void BeginFrame() override;
    void Render() override;
    // Light, sky and fog belong to a scene: each scene starts from the defaults, so one
    // scene's fog never hangs over the next.
    void SceneStarting(Scene& scene) override;
    void SceneEnded() override;

    void RenderCamera(Camera& camera) override;
    bool ReadRenderTexture(const RenderTexture& texture, std::vector<std::uint8_t>& rgba) override;

    // The last drawn frame, RGBA bottom row first.
    int frameWidth() const;
    int frameHeight() const;
    void ReadFrame(std::vector<std::uint8_t>& rgba) const;
    bool WriteScreenshot(const std::string& path, std::string& error) const;

    // The frame-time overlay (frames per second and the worst frame of the last second).
    bool overlayVisible() const;
    void overlayVisible(bool on);
    const FrameStats& frameStats() const { return stats_; }
    Window& window() { return *window_; }

private:
    void DrawFrame();
    // Gathers what the cameras draw, once a frame (again for a camera drawn on demand).
    void CollectFrame(bool force);
    void DrawCameraInto(Camera& camera);
    void DrawSeeThrough(const Camera& camera);
    void DrawScreenCanvases();
    void DrawOverlay();
    void Present();

    std::shared_ptr<Window> window_;
    std::unique_ptr<GpuResources> resources_;
    std::unique_ptr<SceneDrawer> scene_;
    std::unique_ptr<AmbientOcclusionPass> occlusion_;
    std::unique_ptr<GlBatch> batch_;
    std::unique_ptr<EffectsDrawer> effects_;
    std::unique_ptr<UiDrawer> ui_;
    std::unique_ptr<TextDrawer> overlayText_;
    std::vector<Camera*> cameras_;
    std::vector<UIDrawItem> uiItems_;
    std::unique_ptr<GlRenderTarget> frame_;
    FrameStats stats_;
    std::int64_t collectedFrame_ = -1;
    std::string error_;
};

}  // namespace engine
