#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/PngWriter.h"
#include "platform/render/Window.h"
#include "platform/render/gl/GlBatch.h"
#include "platform/render/gl/GlRenderTarget.h"
#include "platform/render/gl/GpuResources.h"
#include "platform/render/gl/SceneDrawer.h"
#include "platform/render/gl/TextDrawer.h"

namespace engine {

namespace {

bool DrawsEarlier(const Camera* a, const Camera* b) {
    const bool aTarget = a->targetTexture() != nullptr;
    const bool bTarget = b->targetTexture() != nullptr;
    if (aTarget != bTarget) return aTarget;
    return a->depth() < b->depth();
}

}  // namespace

RenderSystem::RenderSystem(std::shared_ptr<Window> window)
    : window_(std::move(window)),
      resources_(std::make_unique<GpuResources>()),
      scene_(std::make_unique<SceneDrawer>(*resources_)),
      batch_(std::make_unique<GlBatch>(resources_->whiteTexture())),
      frame_(std::make_unique<GlRenderTarget>()) {
    if (!scene_->ok()) error_ = scene_->error();
    else if (!batch_->ok()) error_ = batch_->error();
    else if (!frame_->Ensure(window_->drawableWidth(), window_->drawableHeight(), true))
        error_ = "cannot make the frame buffer";
    if (ok()) SetCurrent(this);
}

RenderSystem::~RenderSystem() {
    if (Current() == this) SetCurrent(nullptr);
}

void RenderSystem::BeginFrame() {
    window_->PollEvents();
    if (!Runtime::Exists()) return;
    for (bool focused : window_->TakeFocusChanges()) Runtime::Current().NotifyFocus(focused);
    if (window_->closeRequested()) Runtime::Current().RequestQuit();
}

void RenderSystem::Render() {
    if (!ok()) return;
    stats_.AddFrame(Time::unscaledDeltaTime());
    DrawFrame();
    Present();
}

void RenderSystem::SceneEnded() {
    if (ok()) resources_->Sweep();
}

void RenderSystem::DrawFrame() {
    frame_->Ensure(window_->drawableWidth(), window_->drawableHeight(), true);
    frame_->Bind();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(), DrawsEarlier);
    for (Camera* camera : cameras) DrawCameraInto(*camera);
    frame_->Bind();
    if (overlayVisible()) DrawOverlay();
}

void RenderSystem::DrawCameraInto(Camera& camera) {
    if (!Runtime::Exists()) return;
    // Meshes are gathered once a frame, whichever camera comes first.
    const std::int64_t frame = Time::frameCount();
    if (collectedFrame_ != frame) {
        scene_->Collect(Runtime::Current().scene());
        collectedFrame_ = frame;
    }
    if (const auto& texture = camera.targetTexture()) {
        GlRenderTarget& target = resources_->TargetFor(texture);
        target.Bind();
        scene_->Draw(camera, target.width(), target.height());
        texture->MarkDrawn();
    } else {
        frame_->Bind();
        scene_->Draw(camera, frame_->width(), frame_->height());
    }
}

void RenderSystem::RenderCamera(Camera& camera) {
    if (!ok()) return;
    // Drawn on demand, the scene may have changed since the frame began.
    collectedFrame_ = -1;
    DrawCameraInto(camera);
    collectedFrame_ = -1;
}

bool RenderSystem::ReadRenderTexture(const RenderTexture& texture, std::vector<std::uint8_t>& rgba) {
    GlRenderTarget* target = resources_->FindTarget(texture.id());
    if (!target || texture.drawCount() == 0) return false;
    target->ReadPixels(rgba);
    return true;
}

void RenderSystem::DrawOverlay() {
    std::shared_ptr<Font> font = Font::Default();
    if (!font) return;
    char line[96];
    std::snprintf(line, sizeof line, "%.0f fps   worst %.1f ms", stats_.framesPerSecond(),
                  stats_.worstFrameSeconds() * 1000.0);
    const int size = std::max(14, frame_->height() / 40);
    const float width = font->MeasureWidth(line, size);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    batch_->Begin(Matrix4x4::Ortho(0.0f, static_cast<float>(frame_->width()), static_cast<float>(frame_->height()),
                                   0.0f, -1.0f, 1.0f));
    const float pad = size * 0.4f;
    batch_->UseWhite();
    batch_->Rect(pad, pad, pad * 3 + width, pad * 3 + size, Color{0, 0, 0, 0.6f});
    TextDrawer text(*batch_, *resources_);
    text.Line(*font, line, size, pad * 2, pad * 2 + size * 0.8f, Color{0.7f, 1.0f, 0.7f});
    batch_->End();
    glDisable(GL_BLEND);
}

void RenderSystem::Present() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_->framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, frame_->width(), frame_->height(), 0, 0, window_->drawableWidth(),
                      window_->drawableHeight(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    window_->SwapBuffers();
}

int RenderSystem::frameWidth() const { return frame_->width(); }
int RenderSystem::frameHeight() const { return frame_->height(); }

void RenderSystem::ReadFrame(std::vector<std::uint8_t>& rgba) const {
    frame_->ReadPixels(rgba);
    // Cameras may clear to a see-through colour; the picture on screen is opaque.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
}

bool RenderSystem::WriteScreenshot(const std::string& path, std::string& error) const {
    if (!ok()) {
        error = error_;
        return false;
    }
    std::vector<std::uint8_t> rgba;
    ReadFrame(rgba);
    return PngWriter::Write(path, frame_->width(), frame_->height(), rgba, true, error);
}

bool RenderSystem::overlayVisible() const { return window_->overlay(); }
void RenderSystem::overlayVisible(bool on) { window_->overlay(on); }

}  // namespace engine
