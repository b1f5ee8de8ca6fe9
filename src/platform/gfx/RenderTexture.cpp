/*
 * Sets up a texture that has a size but no pixels in memory, and copies its GPU contents into an
 * ordinary Texture on request.
 */
#include "platform/gfx/RenderTexture.h"

#include "platform/gfx/GraphicsDevice.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(width, height, WithoutPixels{}), depthBits_(depthBits) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depthBits) {
    return std::make_shared<RenderTexture>(width, height, depthBits);
}

std::shared_ptr<Texture> RenderTexture::ReadPixels() const {
    // The copy starts clear and stays so when there is no device or the read fails.
    auto copy = Texture::Create(width(), height(), Color::clear());
    std::vector<std::uint8_t> rgba;
    if (GraphicsDevice* device = GraphicsDevice::Current(); device && device->ReadRenderTexture(*this, rgba))
        copy->SetRawPixels(std::move(rgba));
    return copy;
}

}  // namespace engine
