#include "platform/render/gl/AmbientOcclusionPass.h"

#include "platform/render/Camera.h"
#include "platform/render/gl/DrawCalls.h"
#include "platform/render/gl/Shaders.h"

namespace engine {

namespace {

int HalfUp(int pixels) { return (pixels + 1) / 2; }

}  // namespace

AmbientOcclusionPass::AmbientOcclusionPass()
    : occlusion_(shaders::kOcclusionVertex,
                 {shaders::kFragmentVersion, shaders::kFogFactor, shaders::kLinearDepth, shaders::kOcclusionFragment}) {
    at_ = {occlusion_.Location("uDepth"),        occlusion_.Location("uDepthLast"),
           occlusion_.Location("uViewport"),     occlusion_.Location("uNearFar"),
           occlusion_.Location("uOrthographic"), occlusion_.Location("uViewScale"),
           occlusion_.Location("uRadius"),       occlusion_.Location("uIntensity")};
    fog_.Locate(occlusion_);
}

bool AmbientOcclusionPass::Apply(const GlRenderTarget& target, const int viewport[4], const Camera& camera,
                                 float intensity, float radius, GLuint emptyVertexArray) {
    if (!ok() || intensity <= 0.0f || radius <= 0.0f || target.depthTexture() == 0) return false;
    if (!coarse_.Ensure(HalfUp(target.width()), HalfUp(target.height()), false, GL_RG16F)) return false;
    coarseLast_[0] = HalfUp(viewport[2]) - 1;
    coarseLast_[1] = HalfUp(viewport[3]) - 1;
    // The target's depth is read while another target is drawn into, so it needs no copy.
    glBindFramebuffer(GL_FRAMEBUFFER, coarse_.framebuffer());
    glViewport(0, 0, coarseLast_[0] + 1, coarseLast_[1] + 1);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    occlusion_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target.depthTexture());
    glUniform1i(at_.depth, 0);
    glUniform2i(at_.depthLast, target.width() - 1, target.height() - 1);
    glUniform4f(at_.viewport, static_cast<float>(viewport[0]), static_cast<float>(viewport[1]),
                static_cast<float>(viewport[2]), static_cast<float>(viewport[3]));
    glUniform2f(at_.nearFar, camera.nearClipPlane(), camera.farClipPlane());
    glUniform1i(at_.orthographic, camera.orthographic() ? 1 : 0);
    const float halfHeight = camera.orthographic() ? camera.orthographicSize()
                                                   : Mathf::Tan(camera.fieldOfView() * Mathf::Deg2Rad * 0.5f);
    glUniform2f(at_.viewScale, halfHeight * camera.aspect(), halfHeight);
    glUniform1f(at_.radius, radius);
    glUniform1f(at_.intensity, intensity);
    fog_.Upload();
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    DrawCalls::Count();
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    return true;
}

}  // namespace engine
