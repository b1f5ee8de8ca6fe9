#pragma once

#include <memory>

#include "platform/gfx/Texture.h"

namespace engine {

// A texture that a camera draws into (a scope lens, a radar). Anything that shows a texture
// can show it; its pixels live on the GPU and are read back with ReadPixels().
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 24);
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 24);

    int depth() const { return depthBits_; }
    bool isRenderTexture() const override { return true; }
    // Counts the frames drawn into it, so a reader can tell whether a camera has drawn yet.
    std::uint64_t drawCount() const { return drawCount_; }
    void MarkDrawn() { ++drawCount_; }

    // A copy of what was last drawn into it; without a renderer (headless) a clear picture.
    std::shared_ptr<Texture> ReadPixels() const;

private:
    int depthBits_;
    std::uint64_t drawCount_ = 0;
};

}  // namespace engine
