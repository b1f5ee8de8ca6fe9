#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

// A picture in memory, RGBA with 8 bits a channel; row 0 is the bottom row, as texture
// coordinates run. Changes reach the screen after Apply().
class Texture {
public:
    Texture(int width, int height, Color fill = Color::white());
    virtual ~Texture() = default;
    static std::shared_ptr<Texture> Create(int width, int height, Color fill = Color::white());

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    void name(std::string value) { name_ = std::move(value); }

    // Outside the picture reads as clear and writes are ignored.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Pixels bottom row first.
    const std::vector<std::uint8_t>& rawPixels() const { return pixels_; }
    void SetRawPixels(std::vector<std::uint8_t> rgba);
    void Apply() { ++version_; }

    FilterMode filterMode() const { return filterMode_; }
    void filterMode(FilterMode mode) { filterMode_ = mode; ++version_; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void wrapMode(TextureWrapMode mode) { wrapMode_ = mode; ++version_; }

    // The picture as a PNG file's bytes (top row first, as image files keep them).
    std::vector<std::uint8_t> EncodeToPNG() const;

    // Identity and change count, for the GPU copies kept by the renderer.
    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }
    virtual bool isRenderTexture() const { return false; }

protected:
    struct WithoutPixels {};
    Texture(int width, int height, WithoutPixels);

private:
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    int width_;
    int height_;
    std::string name_;
    std::vector<std::uint8_t> pixels_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
};

}  // namespace engine
