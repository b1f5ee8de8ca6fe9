/*
 * Turns the enabled cameras into one finished picture per frame and shows it in the window. Render
 * draws into an offscreen buffer, frame_: the cameras in order, then screen canvases, then the
 * optional overlay, and Present copies the result to the window. CollectFrame fills the lists that
 * the camera and canvas passes read, so it has to run before them. RenderCamera takes the same
 * camera path outside that sequence, with freshly gathered lists. The passes share one OpenGL
 * state, so each sets what it needs and switches blending off again afterwards.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/PngWriter.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Camera.h"
#include "platform/render/gl/AmbientOcclusionPass.h"
#include "platform/render/gl/DrawCalls.h"
#include "platform/render/gl/EffectsDrawer.h"
#include "platform/render/gl/GlBatch.h"
#include "platform/render/gl/GlRenderTarget.h"
#include "platform/render/gl/GpuResources.h"
#include "platform/render/gl/SceneDrawer.h"
#include "platform/render/gl/TextDrawer.h"
#include "platform/render/gl/UiDrawer.h"
#include "platform/ui/UISystem.h"
#include "platform/window/Window.h"

namespace engine {

namespace {

// The creation-order tie-break matters because std::sort may reorder equals: two screen cameras at
// depth 0 would otherwise have no fixed order. A texture camera at depth 5 still precedes a screen
// camera at depth -1.
bool DrawsEarlier(const Camera* a, const Camera* b) {
    const bool aTarget = a->targetTexture() != nullptr;
    const bool bTarget = b->targetTexture() != nullptr;
    if (aTarget != bTarget) return aTarget;
    if (a->depth() != b->depth()) return a->depth() < b->depth();
    return CreatedEarlier(a, b);
}

}  // namespace

// The drawers hold references to resources_ and batch_, so both must stay declared before them in
// the class; members are built in that order and destroyed in reverse. Only the first failure is
// kept in error_, and the frame buffer is tried only when the rest succeeded.
RenderSystem::RenderSystem(std::shared_ptr<Window> window)
    : window_(std::move(window)),
      resources_(std::make_unique<GpuResources>()),
      scene_(std::make_unique<SceneDrawer>(*resources_)),
      occlusion_(std::make_unique<AmbientOcclusionPass>()),
      batch_(std::make_unique<GlBatch>(resources_->whiteTexture())),
      effects_(std::make_unique<EffectsDrawer>(*batch_, *resources_)),
      ui_(std::make_unique<UiDrawer>(*batch_, *resources_)),
      overlayText_(std::make_unique<TextDrawer>(*batch_, *resources_)),
      frame_(std::make_unique<GlRenderTarget>()) {
    if (!scene_->ok()) error_ = scene_->error();
    else if (!occlusion_->ok()) error_ = occlusion_->error();
    else if (!batch_->ok()) error_ = batch_->error();
    else if (!frame_->Ensure(window_->drawableWidth(), window_->drawableHeight(), true))
        error_ = "cannot make the frame buffer";
    // A system that failed to set up is not made current.
    if (ok()) SetCurrent(this);
}

RenderSystem::~RenderSystem() {
    // Another system may have become current since, and must stay so.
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
    // Unscaled time keeps the figures true when game time is slowed or stopped.
    stats_.AddFrame(Time::unscaledDeltaTime());
    // The result is dropped on purpose: draw calls made before this point, such as by
    // RenderCamera, must not count toward this frame.
    DrawCalls::Take();
    DrawFrame();
    stats_.drawCalls(DrawCalls::Take());
    Present();
}

void RenderSystem::SceneStarting(Scene&) { RenderSettings::Reset(); }

void RenderSystem::SceneEnded() {
    if (ok()) resources_->Sweep();
}

void RenderSystem::DrawFrame() {
    frame_->Ensure(window_->drawableWidth(), window_->drawableHeight(), true);
    frame_->Bind();
    // glClear obeys the scissor box, so a leftover one would leave part of the old frame standing.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    CollectFrame(false);
    // Drawing may enable or disable cameras (Camera::Render from a behaviour), so the
    // order is taken first.
    const std::vector<Camera*>& enabled = Camera::Enabled().Snapshot();
    cameras_.assign(enabled.begin(), enabled.end());
    std::sort(cameras_.begin(), cameras_.end(), DrawsEarlier);
    for (Camera* camera : cameras_) DrawCameraInto(*camera);
    // The last camera may have left its target texture bound, for instance when no camera draws to
    // the screen.
    frame_->Bind();
    DrawScreenCanvases();
    if (overlayVisible()) DrawOverlay();
}

void RenderSystem::CollectFrame(bool force) {
    if (!Runtime::Exists()) return;
    const std::int64_t frame = Time::frameCount();
    if (!force && collectedFrame_ == frame) return;
    scene_->Collect();
    effects_->Collect();
    uiItems_.clear();
    if (UISystem* ui = UISystem::Current()) ui->CollectDrawList(uiItems_);
    // A forced gathering stores -1, so the next ordinary call gathers again. If frame 120 is
    // collected by force, DrawFrame compares -1 with 120 and does not reuse those lists.
    collectedFrame_ = force ? -1 : frame;
}

void RenderSystem::DrawSeeThrough(const Camera& camera) {
    const bool worldUi = std::any_of(uiItems_.begin(), uiItems_.end(), [](const UIDrawItem& i) { return !i.screenSpace; });
    if (effects_->empty() && !worldUi) return;
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Blended surfaces are hidden by solid ones in front but write no depth, so they don't cut
    // holes in each other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up properly: 0.5 over an empty 0 gives 0.5,
    // where GL_SRC_ALPHA would give 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    effects_->Draw(camera, viewProjection);
    if (worldUi) ui_->DrawWorld(uiItems_, viewProjection, camera.transform().position(), camera.cullingMask());
    // Clearing depth also obeys this mask, so leaving it off would keep old depth for the next
    // camera.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void RenderSystem::DrawScreenCanvases() {
    if (uiItems_.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    ui_->DrawScreen(uiItems_, frame_->width(), frame_->height());
    glDisable(GL_BLEND);
}

void RenderSystem::DrawCameraInto(Camera& camera) {
    if (const auto& texture = camera.targetTexture()) {
        GlRenderTarget& target = resources_->TargetFor(texture);
        target.Bind();
        scene_->Draw(camera, target, *occlusion_);
        DrawSeeThrough(camera);
        texture->MarkDrawn();
    } else {
        frame_->Bind();
        scene_->Draw(camera, *frame_, *occlusion_);
        DrawSeeThrough(camera);
    }
}

void RenderSystem::RenderCamera(Camera& camera) {
    if (!ok()) return;
    // Drawn on demand, the scene may have changed since the frame began.
    CollectFrame(true);
    DrawCameraInto(camera);
}

bool RenderSystem::ReadRenderTexture(const RenderTexture& texture, std::vector<std::uint8_t>& rgba) {
    GlRenderTarget* target = resources_->FindTarget(texture.id());
    // On false, rgba is left untouched.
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
    // A height of 1080 gives 27 pixels; 480 would give 12 and is raised to 14.
    const int size = std::max(14, frame_->height() / 40);
    const float width = font->MeasureWidth(line, size);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    batch_->Begin(Matrix4x4::Ortho(0.0f, static_cast<float>(frame_->width()), static_cast<float>(frame_->height()),
                                   0.0f, -1.0f, 1.0f));
    // Bottom centre, clear of the HUD's corners.
    const float pad = size * 0.4f;
    const float left = std::round((frame_->width() - width) * 0.5f - pad);
    // At height 1080, size 27 and pad 10.8, top is 1010 and the box ends at 1058.6, about two pads
    // above the bottom edge.
    const float top = std::round(frame_->height() - size - pad * 4);
    batch_->UseWhite();
    batch_->Rect(left, top, left + width + pad * 2, top + size + pad * 2, Color{0, 0, 0, 0.6f});
    overlayText_->Line(*font, line, size, left + pad, std::round(top + pad + size * 0.8f), Color{0.7f, 1.0f, 0.7f});
    batch_->End();
    glDisable(GL_BLEND);
}

void RenderSystem::Present() {
    // Blitting copies, so frame_ still holds the picture for ReadFrame after the swap.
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
