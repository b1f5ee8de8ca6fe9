/*
 * Keeps a picture's pixels in memory, with an id and a version that tell a reader when its own
 * copy is out of date. Textures made through WithoutPixels have a size but an empty buffer, which
 * the pixel accessors check for.
 */
#include "platform/gfx/Texture.h"

#include <algorithm>
#include <atomic>

#include "platform/gfx/PngWriter.h"

namespace engine {

namespace {

std::uint64_t NextTextureId() {
    // Ids start at 1, and the atomic counter keeps them distinct across threads.
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

// Adding a half rounds to the nearest byte: 0.5 becomes 127.5, then 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }

int ClampSize(int v) { return std::max(1, std::min(v, 16384)); }

}  // namespace

Texture::Texture(int width, int height, WithoutPixels)
    : id_(NextTextureId()), width_(ClampSize(width)), height_(ClampSize(height)) {}

Texture::Texture(int width, int height, Color fill) : Texture(width, height, WithoutPixels{}) {
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    const std::uint8_t c[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = c[i % 4];
}

std::shared_ptr<Texture> Texture::Create(int width, int height, Color fill) {
    return std::make_shared<Texture>(width, height, fill);
}

Color Texture::GetPixel(int x, int y) const {
    if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

// Leaves the version alone, so many pixels can be set before a single Apply().
void Texture::SetPixel(int x, int y, Color color) {
    if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

void Texture::SetRawPixels(std::vector<std::uint8_t> rgba) {
    // A buffer of the wrong length is ignored, and the version stays as it was.
    if (rgba.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) return;
    pixels_ = std::move(rgba);
    ++version_;
}

std::vector<std::uint8_t> Texture::EncodeToPNG() const {
    // Rows are stored bottom first, hence true. Without pixels the result is empty.
    return PngWriter::Encode(width_, height_, pixels_, true);
}

}  // namespace engine
