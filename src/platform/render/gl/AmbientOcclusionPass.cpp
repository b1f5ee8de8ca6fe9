/*
 * Multiplies ambient occlusion onto a target's colour in three steps: the viewport's depth is
 * blitted into depthCopy_, a full-view draw works out the occlusion into coarse_ at half size, and
 * a second draw spreads it back over the target. Each step reads what the one before wrote, so
 * their order is fixed. GL state is shared with the caller: when the pass has run, depth testing
 * and depth writes are on again, but culling stays off and its own program stays in use.
 */
#include "platform/render/gl/AmbientOcclusionPass.h"

#include "platform/render/Camera.h"
#include "platform/render/gl/DrawCalls.h"
#include "platform/render/gl/Shaders.h"

namespace engine {

namespace {

// Rounds up so an odd last row or column still gets a texel: 5 pixels give 3, 4 give 2.
int HalfUp(int pixels) { return (pixels + 1) / 2; }

// Sets uniforms, not GL's own depth range, on the program in use, so Use() has to come first. The
// orthographic flag matters because stored depth is linear in distance there but not in
// perspective.
void SetDepthRange(GLint nearFar, GLint orthographic, const Camera& camera) {
    glUniform2f(nearFar, camera.nearClipPlane(), camera.farClipPlane());
    glUniform1i(orthographic, camera.orthographic() ? 1 : 0);
}

// The core profile cannot draw without a vertex array, so an empty one is bound; the three corners
// come from the vertex shader.
void DrawFullView(GLuint emptyVertexArray) {
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    DrawCalls::Count();
}

}  // namespace

AmbientOcclusionPass::AmbientOcclusionPass()
    : occlusion_(shaders::kOcclusionVertex,
                 {shaders::kFragmentVersion, shaders::kFogFactor, shaders::kLinearDepth, shaders::kOcclusionFragment}),
      spread_(shaders::kOcclusionVertex,
              {shaders::kFragmentVersion, shaders::kLinearDepth, shaders::kOcclusionSpreadFragment}) {
    at_ = {occlusion_.Location("uDepth"),        occlusion_.Location("uDepthLast"),
           occlusion_.Location("uViewport"),     occlusion_.Location("uNearFar"),
           occlusion_.Location("uOrthographic"), occlusion_.Location("uViewScale"),
           occlusion_.Location("uRadius"),       occlusion_.Location("uIntensity")};
    fog_.Locate(occlusion_);
    spreadAt_ = {spread_.Location("uDepth"),          spread_.Location("uOcclusion"),
                 spread_.Location("uOcclusionLast"),  spread_.Location("uViewportOrigin"),
                 spread_.Location("uNearFar"),        spread_.Location("uOrthographic")};
}

void AmbientOcclusionPass::Apply(const GlRenderTarget& target, const int viewport[4], const Camera& camera,
                                 float intensity, float radius, GLuint emptyVertexArray) {
    if (!ok() || intensity <= 0.0f || radius <= 0.0f) return;
    // The copy matches the whole target, not the viewport, so a pixel has the same coordinates in
    // both.
    if (!depthCopy_.Ensure(target.width(), target.height(), true)) return;
    if (!coarse_.Ensure(HalfUp(target.width()), HalfUp(target.height()), false, GL_RG16F)) return;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    CopyDepth(target, viewport);
    DrawOcclusion(viewport, camera, intensity, radius, emptyVertexArray);
    DrawSpread(target, viewport, camera, emptyVertexArray);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

void AmbientOcclusionPass::CopyDepth(const GlRenderTarget& target, const int viewport[4]) {
    // The depth is read from a copy: a target cannot be read while it is drawn into.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, depthCopy_.framebuffer());
    glBlitFramebuffer(viewport[0], viewport[1], viewport[0] + viewport[2], viewport[1] + viewport[3], viewport[0],
                      viewport[1], viewport[0] + viewport[2], viewport[1] + viewport[3], GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

void AmbientOcclusionPass::DrawOcclusion(const int viewport[4], const Camera& camera, float intensity,
                                         float radius, GLuint emptyVertexArray) {
    glBindFramebuffer(GL_FRAMEBUFFER, coarse_.framebuffer());
    glViewport(0, 0, HalfUp(viewport[2]), HalfUp(viewport[3]));
    // The scissor box is in target pixels and would cut this draw: a view at x = 400, 400 wide, is
    // drawn here at 0 to 200, wholly outside its box.
    glDisable(GL_SCISSOR_TEST);
    occlusion_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, depthCopy_.depthTexture());
    glUniform1i(at_.depth, 0);
    glUniform2i(at_.depthLast, depthCopy_.width() - 1, depthCopy_.height() - 1);
    glUniform4f(at_.viewport, static_cast<float>(viewport[0]), static_cast<float>(viewport[1]),
                static_cast<float>(viewport[2]), static_cast<float>(viewport[3]));
    SetDepthRange(at_.nearFar, at_.orthographic, camera);
    const bool ortho = camera.orthographic();
    // Half the view's height, in world units for orthographic and at distance 1 for perspective: a
    // 60 degree field of view gives tan 30, about 0.577.
    const float halfHeight = ortho ? camera.orthographicSize()
                                   : Mathf::Tan(camera.fieldOfView() * Mathf::Deg2Rad * 0.5f);
    glUniform2f(at_.viewScale, halfHeight * camera.aspect(), halfHeight);
    glUniform1f(at_.radius, radius);
    glUniform1f(at_.intensity, intensity);
    fog_.Upload();
    DrawFullView(emptyVertexArray);
}

void AmbientOcclusionPass::DrawSpread(const GlRenderTarget& target, const int viewport[4], const Camera& camera,
                                      GLuint emptyVertexArray) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glEnable(GL_SCISSOR_TEST);
    spread_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, depthCopy_.depthTexture());
    glUniform1i(spreadAt_.depth, 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, coarse_.colorTexture());
    glUniform1i(spreadAt_.occlusion, 1);
    glActiveTexture(GL_TEXTURE0);
    // coarse_ is sized for the whole target, so only this view's part holds fresh values: a view 5
    // pixels wide fills texels 0 to 2, and 2 is the last to read.
    glUniform2i(spreadAt_.occlusionLast, HalfUp(viewport[2]) - 1, HalfUp(viewport[3]) - 1);
    glUniform2f(spreadAt_.viewportOrigin, static_cast<float>(viewport[0]), static_cast<float>(viewport[1]));
    SetDepthRange(spreadAt_.nearFar, spreadAt_.orthographic, camera);
    glEnable(GL_BLEND);
    // Multiplied onto the colour; alpha kept.
    glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    DrawFullView(emptyVertexArray);
    glDisable(GL_BLEND);
}

}  // namespace engine
