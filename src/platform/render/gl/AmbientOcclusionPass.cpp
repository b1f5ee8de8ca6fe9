/*
 * Copies the depth inside the camera's viewport to a second target, then draws one triangle whose
 * shader reads that copy and whose result is multiplied onto the colour already there. The
 * uniforms are looked up once, at construction, and filled again for each camera. Afterwards the
 * target and the program stay bound, depth testing and depth writes are on, and blending and
 * culling are off.
 */
#include "platform/render/gl/AmbientOcclusionPass.h"

#include "platform/render/Camera.h"
#include "platform/render/gl/DrawCalls.h"
#include "platform/render/gl/Shaders.h"

namespace engine {

AmbientOcclusionPass::AmbientOcclusionPass() : program_(shaders::kOcclusionVertex, shaders::kOcclusionFragment) {
    // The list fills Locations by position, so its order must match the order of the fields.
    at_ = {program_.Location("uDepth"),     program_.Location("uTexel"),
           program_.Location("uViewport"),  program_.Location("uNearFar"),
           program_.Location("uViewScale"), program_.Location("uOrthographic"),
           program_.Location("uRadius"),    program_.Location("uIntensity")};
}

void AmbientOcclusionPass::Apply(const GlRenderTarget& target, const int viewport[4], const Camera& camera,
                                 float intensity, float radius, GLuint emptyVertexArray) {
    if (!ok() || intensity <= 0.0f || radius <= 0.0f) return;
    // The depth is read from a copy: a target cannot be read while it is drawn into.
    if (!depthCopy_.Ensure(target.width(), target.height(), true)) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, depthCopy_.framebuffer());
    glBlitFramebuffer(viewport[0], viewport[1], viewport[0] + viewport[2], viewport[1] + viewport[3], viewport[0],
                      viewport[1], viewport[0] + viewport[2], viewport[1] + viewport[3], GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
    // The blit, and Ensure when it rebuilds, change the framebuffer bindings, so the target is
    // bound again before drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);

    program_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, depthCopy_.depthTexture());
    glUniform1i(at_.depth, 0);
    glUniform2f(at_.texel, 1.0f / target.width(), 1.0f / target.height());
    glUniform4f(at_.viewport, static_cast<float>(viewport[0]), static_cast<float>(viewport[1]),
                static_cast<float>(viewport[2]), static_cast<float>(viewport[3]));
    glUniform2f(at_.nearFar, camera.nearClipPlane(), camera.farClipPlane());
    const bool ortho = camera.orthographic();
    // Perspective uses the half height at distance one: 60 degrees gives tan 30 = 0.577, and an
    // aspect of 2 makes the half width 1.155.
    const float halfHeight = ortho ? camera.orthographicSize()
                                   : Mathf::Tan(camera.fieldOfView() * Mathf::Deg2Rad * 0.5f);
    glUniform2f(at_.viewScale, halfHeight * camera.aspect(), halfHeight);
    glUniform1i(at_.orthographic, ortho ? 1 : 0);
    glUniform1f(at_.radius, radius);
    glUniform1f(at_.intensity, intensity);

    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Multiplied onto the colour; alpha kept.
    glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    // The draw takes no vertex data, but a core context still needs a vertex array bound.
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    DrawCalls::Count();
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
