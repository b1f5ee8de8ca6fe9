/*
 * Builds immutable sprites, repairing a bad size or pixel buffer with a warning instead of
 * failing.
 */
#include "platform/gfx/Sprite.h"

#include "platform/core/Log.h"

namespace engine {

Sprite::Sprite(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), pixels_(std::move(rgba)) {}

SpritePtr Sprite::Create(std::string name, int width, int height, std::vector<std::uint8_t> rgba) {
    if (width < 1 || height < 1) {
        Log::Warning("Sprite " + name + ": size below one pixel, made 1 x 1");
        width = width < 1 ? 1 : width;
        height = height < 1 ? 1 : height;
    }
    // Computed from the corrected size, so a 0 x 5 request becomes 1 x 5 and needs 20 bytes. An
    // empty buffer is valid and gives no warning.
    std::size_t wanted = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
    if (!rgba.empty() && rgba.size() != wanted) {
        Log::Warning("Sprite " + name + ": pixel data does not match its size, drawn plain");
        rgba.clear();
    }
    return SpritePtr(new Sprite(std::move(name), width, height, std::move(rgba)));
}

}  // namespace engine
