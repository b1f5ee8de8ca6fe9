/*
 * Keeps a TrueType file in memory and turns text into textured quads with stb_truetype. AtlasFor
 * bakes an atlas on the first use of a size and keeps it in atlases_; the map does not move its
 * entries, so returned references hold while the font lives. MeasureWidth and Layout step through
 * the text in the same way, so the measured width equals the pen's travel.
 */
#include "platform/gfx/Font.h"

#include <atomic>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/text/Utf8.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

namespace engine {

namespace {

struct Range {
    int first;
    int count;
};
// Codepoints 32 to 126 and 160 to 255, leaving out the control codes between. The first range must
// keep '?', which GlyphOf falls back on.
constexpr Range kRanges[] = {{32, 95}, {160, 96}};

// Shared by all fonts, so no two atlases have the same id. Counting starts at 1, which leaves 0
// for an atlas without one.
std::uint64_t NextAtlasId() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

}  // namespace

const char* Font::DefaultPath(bool bold) {
    return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::shared_ptr<Font> Font::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open font " + path;
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    font->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    // stb_truetype is not told the data's length, so files shorter than the 12-byte header are
    // refused before it reads them. The info built here serves as a test; Bake makes its own from
    // data_.
    if (font->data_.size() < 12 || stbtt_GetFontOffsetForIndex(font->data_.data(), 0) < 0 ||
        !stbtt_InitFont(&info, font->data_.data(), stbtt_GetFontOffsetForIndex(font->data_.data(), 0))) {
        error = "not a TrueType font: " + path;
        return nullptr;
    }
    return font;
}

std::shared_ptr<Font> Font::Default(bool bold) {
    static std::shared_ptr<Font> fonts[2];
    static bool tried[2] = {false, false};
    const int face = bold ? 1 : 0;
    if (!tried[face]) {
        // Set before loading, so a missing font is neither opened nor reported again at each call.
        tried[face] = true;
        std::string error;
        fonts[face] = Load(DefaultPath(bold), error);
        if (!fonts[face]) Log::Error(error + " (install fonts-dejavu-core); text will not show");
    }
    // A missing bold face falls back to the regular one.
    return fonts[face] || !bold ? fonts[face] : Default(false);
}

const Font::Atlas& Font::AtlasFor(int pixelSize) {
    // Clamped before the lookup, so sizes 1 and 4 share one atlas, as do 256 and 300.
    pixelSize = pixelSize < 4 ? 4 : (pixelSize > 256 ? 256 : pixelSize);
    auto found = atlases_.find(pixelSize);
    if (found != atlases_.end()) return found->second;
    Atlas& atlas = atlases_[pixelSize];
    atlas.pixelSize = pixelSize;
    atlas.id = NextAtlasId();
    // Start small and grow until every glyph fits.
    for (int side = 128; side <= 4096; side *= 2) {
        atlas.width = side;
        atlas.height = side;
        if (Bake(pixelSize, atlas)) break;
    }
    return atlas;
}

bool Font::Bake(int pixelSize, Atlas& atlas) const {
    // A try at a smaller side may have left pixels and glyphs behind, so each try starts blank.
    atlas.coverage.assign(static_cast<std::size_t>(atlas.width) * atlas.height, 0);
    atlas.glyphs.clear();
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, atlas.coverage.data(), atlas.width, atlas.height, 0, 1, nullptr)) return false;
    stbtt_PackSetOversampling(&pack, 1, 1);
    bool ok = true;
    for (const Range& range : kRanges) {
        std::vector<stbtt_packedchar> chars(static_cast<std::size_t>(range.count));
        if (!stbtt_PackFontRange(&pack, data_.data(), 0, static_cast<float>(pixelSize), range.first, range.count,
                                 chars.data())) {
            ok = false;
            break;
        }
        for (int i = 0; i < range.count; ++i) {
            const stbtt_packedchar& c = chars[static_cast<std::size_t>(i)];
            Glyph g;
            g.x0 = c.xoff;
            g.y0 = c.yoff;
            g.x1 = c.xoff2;
            g.y1 = c.yoff2;
            // Packed boxes are in pixels; dividing by the side makes them fractions, so x 32 in a
            // 128 atlas becomes 0.25.
            g.s0 = c.x0 / static_cast<float>(atlas.width);
            g.t0 = c.y0 / static_cast<float>(atlas.height);
            g.s1 = c.x1 / static_cast<float>(atlas.width);
            g.t1 = c.y1 / static_cast<float>(atlas.height);
            g.advance = c.xadvance;
            atlas.glyphs[range.first + i] = g;
        }
    }
    stbtt_PackEnd(&pack);
    if (!ok) return false;
    stbtt_fontinfo info;
    stbtt_InitFont(&info, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // The same measure of size as the packing above, from ascent to descent, so metrics and glyphs
    // agree. With font units 1800, -600 and a gap of 100, size 24 scales by 0.01: ascent 18,
    // descent 6 (stored positive), line height 25.
    const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelSize));
    atlas.ascent = ascent * scale;
    atlas.descent = -descent * scale;
    atlas.lineHeight = (ascent - descent + gap) * scale;
    return true;
}

const Font::Glyph& Font::GlyphOf(const Atlas& atlas, int codepoint) const {
    auto found = atlas.glyphs.find(codepoint);
    if (found != atlas.glyphs.end()) return found->second;
    return atlas.glyphs.at('?');
}

float Font::MeasureWidth(std::string_view utf8, int pixelSize) {
    const Atlas& atlas = AtlasFor(pixelSize);
    float width = 0;
    for (std::size_t pos = 0; pos < utf8.size();) width += GlyphOf(atlas, NextCodepoint(utf8, pos)).advance;
    return width;
}

// Does not break lines: a newline is outside the baked ranges and would show as '?', so text has
// to be split beforehand.
void Font::Layout(std::string_view utf8, int pixelSize, float x, float baseline, std::vector<Quad>& out) {
    const Atlas& atlas = AtlasFor(pixelSize);
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Glyph& g = GlyphOf(atlas, NextCodepoint(utf8, pos));
        // A glyph without width, such as a space, gives no quad but still moves the pen.
        if (g.x1 > g.x0)
            out.push_back({x + g.x0, baseline + g.y0, x + g.x1, baseline + g.y1, g.s0, g.t0, g.s1, g.t1});
        x += g.advance;
    }
}

int Font::NextCodepoint(std::string_view text, std::size_t& pos) { return Utf8::NextCodepoint(text, pos, '?'); }

}  // namespace engine
