#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

// A named picture for images and sprite renderers. Without pixels it draws as a plain
// rectangle in its graphic's colour.
class Sprite {
public:
    // rgba holds width × height × 4 bytes, rows from the top; any other length is dropped
    // with a warning.
    static SpritePtr Create(std::string name, int width = 64, int height = 64, std::vector<std::uint8_t> rgba = {});

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

private:
    Sprite(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

    std::string name_;
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
