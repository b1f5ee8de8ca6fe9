#pragma once

#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlRenderTarget.h"

namespace engine {

class Camera;

// Darkens the creases of what a camera has drawn so far (its opaque surfaces), read from a
// copy of the target's depth.
class AmbientOcclusionPass {
public:
    AmbientOcclusionPass();
    bool ok() const { return program_.ok(); }
    const std::string& error() const { return program_.error(); }

    // The target is bound, with the camera's viewport (x, y, w, h) set.
    void Apply(const GlRenderTarget& target, const int viewport[4], const Camera& camera, float intensity,
               float radius, GLuint emptyVertexArray);

private:
    GlProgram program_;
    GlRenderTarget depthCopy_;
    struct Locations {
        GLint depth, texel, viewport, nearFar, viewScale, orthographic, radius, intensity;
    } at_{};
};

}  // namespace engine
