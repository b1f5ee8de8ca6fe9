#pragma once

#include "platform/render/gl/FogUniforms.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlRenderTarget.h"

namespace engine {

class Camera;

// Darkens the creases of what a camera has drawn so far (its opaque surfaces), read from a
// copy of the target's depth. The occlusion is worked out for one pixel in four, then spread
// over the rest with the depth kept in mind, so edges stay sharp.
class AmbientOcclusionPass {
public:
    AmbientOcclusionPass();
    bool ok() const { return occlusion_.ok() && spread_.ok(); }
    std::string error() const { return occlusion_.error() + spread_.error(); }

    // The target is bound, with the camera's viewport (x, y, w, h) set.
    void Apply(const GlRenderTarget& target, const int viewport[4], const Camera& camera, float intensity,
               float radius, GLuint emptyVertexArray);

private:
    void CopyDepth(const GlRenderTarget& target, const int viewport[4]);
    // Into the half-size target, from the depth copy.
    void DrawOcclusion(const int viewport[4], const Camera& camera, float intensity, float radius,
                       GLuint emptyVertexArray);
    // Back into the target, multiplied onto its colour.
    void DrawSpread(const GlRenderTarget& target, const int viewport[4], const Camera& camera,
                    GLuint emptyVertexArray);

    GlProgram occlusion_;
    GlProgram spread_;
    GlRenderTarget depthCopy_;
    // Occlusion and distance, a texel for each two by two pixels.
    GlRenderTarget coarse_;
    struct OcclusionLocations {
        GLint depth, depthLast, viewport, nearFar, orthographic, viewScale, radius, intensity;
    } at_{};
    FogUniforms fog_;
    struct SpreadLocations {
        GLint depth, occlusion, occlusionLast, viewportOrigin, nearFar, orthographic;
    } spreadAt_{};
};

}  // namespace engine
