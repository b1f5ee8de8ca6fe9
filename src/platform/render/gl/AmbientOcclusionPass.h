#pragma once

#include "platform/render/gl/FogUniforms.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlRenderTarget.h"

namespace engine {

class Camera;

// Works out how much the creases of what a camera sees are darkened, from the depth of its
// opaque surfaces, for one pixel in four; the surfaces take it as they are drawn, spread over
// every pixel with the depth kept in mind, so edges stay sharp.
class AmbientOcclusionPass {
public:
    AmbientOcclusionPass();
    bool ok() const { return occlusion_.ok(); }
    const std::string& error() const { return occlusion_.error(); }

    // The target holds the depth of the camera's opaque surfaces in its viewport (x, y, w, h).
    // False when there is nothing to darken (no depth, no intensity). After it, the target is
    // bound again with the viewport set.
    bool Apply(const GlRenderTarget& target, const int viewport[4], const Camera& camera, float intensity,
               float radius, GLuint emptyVertexArray);

    // Occlusion and distance, a texel for each two by two pixels of the last viewport.
    GLuint coarseTexture() const { return coarse_.colorTexture(); }
    int coarseLastX() const { return coarseLast_[0]; }
    int coarseLastY() const { return coarseLast_[1]; }

private:
    GlProgram occlusion_;
    GlRenderTarget coarse_;
    int coarseLast_[2] = {0, 0};
    struct Locations {
        GLint depth, depthLast, viewport, nearFar, orthographic, viewScale, radius, intensity;
    } at_{};
    FogUniforms fog_;
};

}  // namespace engine
