#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A TrueType font baked into glyph atlases, one per pixel size, so text stays crisp.
// Covers printable ASCII and Latin-1; other characters show as '?'.
class Font {
public:
    struct Glyph {
        // Box relative to the pen on the baseline, y growing downwards, in pixels.
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // Atlas coordinates, 0..1, t growing downwards.
        float s0 = 0, t0 = 0, s1 = 0, t1 = 0;
        float advance = 0;
    };
    struct Atlas {
        std::uint64_t id = 0;
        int pixelSize = 0;
        int width = 0;
        int height = 0;
        // One coverage byte per pixel, top row first.
        std::vector<std::uint8_t> coverage;
        std::map<int, Glyph> glyphs;
        float ascent = 0;
        float descent = 0;
        float lineHeight = 0;
    };
    // One positioned glyph of laid-out text.
    struct Quad {
        float x0, y0, x1, y1;
        float s0, t0, s1, t1;
    };

    // Null with a one-line reason when the file is missing or is no font.
    static std::shared_ptr<Font> Load(const std::string& path, std::string& error);
    // DejaVu Sans (or its bold face) from the system's fonts; null (reported once) when it
    // is not installed.
    static std::shared_ptr<Font> Default(bool bold = false);
    static const char* DefaultPath(bool bold = false);

    // Sizes are kept within 4..256 pixels.
    const Atlas& AtlasFor(int pixelSize);
    float MeasureWidth(std::string_view utf8, int pixelSize);
    // Appends the glyphs of one line starting with the pen at (x, baseline).
    void Layout(std::string_view utf8, int pixelSize, float x, float baseline, std::vector<Quad>& out);

    // Decodes one UTF-8 character at text[pos], moving pos past it; broken bytes read as '?'.
    static int NextCodepoint(std::string_view text, std::size_t& pos);

private:
    Font() = default;
    bool Bake(int pixelSize, Atlas& atlas) const;
    const Glyph& GlyphOf(const Atlas& atlas, int codepoint) const;

    std::vector<unsigned char> data_;
    std::map<int, Atlas> atlases_;
};

}  // namespace engine
