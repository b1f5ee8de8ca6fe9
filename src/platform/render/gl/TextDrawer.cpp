/*
 * Lays a line out into a reused quad list, then feeds it to the batch under the atlas for that
 * pixel size.
 */
#include "platform/render/gl/TextDrawer.h"

namespace engine {

void TextDrawer::Line(Font& font, std::string_view utf8, int pixelSize, float x, float baseline, Color color) {
    quads_.clear();
    font.Layout(utf8, pixelSize, x, baseline, quads_);
    if (quads_.empty()) return;
    batch_.SetTexture(resources_.AtlasTexture(font.AtlasFor(pixelSize)), true);
    for (const Font::Quad& q : quads_) batch_.Rect(q.x0, q.y0, q.x1, q.y1, color, q.s0, q.t0, q.s1, q.t1);
}

}  // namespace engine
