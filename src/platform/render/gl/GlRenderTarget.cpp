/*
 * Owns a framebuffer with its textures and remakes them as a whole when the size, depth or format
 * asked for differs. The texture names can change then, so callers must ask for them again after
 * Ensure. A target without buffers has size 0 and framebuffer 0, which makes the next Ensure build
 * it afresh.
 */
#include "platform/render/gl/GlRenderTarget.h"

namespace engine {

GlRenderTarget::~GlRenderTarget() { Release(); }

void GlRenderTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteTextures(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

bool GlRenderTarget::Ensure(int width, int height, bool withDepth, GLenum colorFormat) {
    // A match returns without touching any GL binding; a rebuild leaves framebuffer 0 bound, so
    // bind the target after Ensure, not before.
    if (framebuffer_ && width == width_ && height == height_ && (depth_ != 0) == withDepth &&
        colorFormat == colorFormat_)
        return true;
    Release();
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    const bool bytes = colorFormat == GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(colorFormat), width, height, 0, bytes ? GL_RGBA : GL_RG,
                 bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, nullptr);
    // GL's default minifying filter needs mipmaps, and with only level 0 here the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    if (withDepth) {
        // A texture, so effects can read the depth back (ambient occlusion).
        glGenTextures(1, &depth_);
        glBindTexture(GL_TEXTURE_2D, depth_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        // Averaging depths across an edge would give a distance where nothing is.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Release();
        return false;
    }
    width_ = width;
    height_ = height;
    colorFormat_ = colorFormat;
    return true;
}

void GlRenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

void GlRenderTarget::ReadPixels(std::vector<std::uint8_t>& rgba) const {
    // Widened before multiplying, so a large target does not overflow int; without buffers this
    // leaves rgba empty.
    rgba.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
    if (!framebuffer_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // No padding between rows: at alignment 8 a 3 pixel row of 12 bytes would take 16 and overrun
    // rgba.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace engine
