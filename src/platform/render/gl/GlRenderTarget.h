#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/gl/Gl.h"

namespace engine {

// A framebuffer with a colour texture and a depth buffer.
class GlRenderTarget {
public:
    GlRenderTarget() = default;
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    // (Re)creates the buffers when the size or format changes; false when the driver refuses.
    // Colour is 8-bit RGBA unless another renderable format is asked for (GL_RG16F).
    bool Ensure(int width, int height, bool withDepth, GLenum colorFormat = GL_RGBA8);
    void Bind() const;
    GLuint colorTexture() const { return color_; }
    GLuint framebuffer() const { return framebuffer_; }
    GLuint depthTexture() const { return depth_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // RGBA, bottom row first.
    void ReadPixels(std::vector<std::uint8_t>& rgba) const;

private:
    void Release();

    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    GLenum colorFormat_ = GL_RGBA8;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
