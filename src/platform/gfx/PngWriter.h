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
    // A picture may go to a path that does not exist yet or that holds a regular file; a
    // link, a folder or a device is never replaced. False with the reason ("is a symbolic
    // link") in error.
    static bool CanWriteOver(const std::string& path, std::string& error);
    // Writes through a temporary file of its own and a rename, so a failed write leaves no
    // half picture; the path is checked again (CanWriteOver) just before the rename.
    // False with a one-line reason in error.
    static bool Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                      bool bottomUp, std::string& error);
};

}  // namespace engine
