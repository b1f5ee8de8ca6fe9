#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// PNG files from RGBA pixels.
class PngWriter {
public:
    // bottomUp: the first row given is the picture's bottom row (as OpenGL reads them).
    static std::vector<std::uint8_t> Encode(int width, int height, const std::vector<std::uint8_t>& rgba,
                                            bool bottomUp);
    // Writes through a temporary file and a rename, so a failed write leaves no half picture.
    // False with a one-line reason in error.
    static bool Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                      bool bottomUp, std::string& error);
};

}  // namespace engine
