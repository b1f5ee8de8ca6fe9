/*
 * Draws UI graphics as textured quads and triangle fans, either in screen pixels or on canvases
 * standing in the world. DrawScreen and DrawWorld each open the batch, pass their share of the
 * item list to DrawItem, and close it. DrawItem works out where the item lies and picks the
 * routine for its type. Those routines set the batch's texture first, then describe shapes in 0..1
 * of the item's rectangle, which Placement::At turns into positions. The run list and radial
 * outline are members refilled on use, so their contents last no longer than the next refill.
 */
#include "platform/render/gl/UiDrawer.h"

#include <cmath>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/TextBlock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

// The outline of a radial fill: points on the rectangle's edge (in 0..1 of it) swept from
// `start` degrees (0 = up, growing clockwise) through `sweep` degrees about `centre`.
void RadialOutline(Vector2 centre, float start, float sweep, bool clockwise, std::vector<Vector2>& points) {
    points.clear();
    // Steps span at most 3 degrees: a sweep of 90 gives 30 steps and 31 points. The floor of 2
    // keeps the division by steps valid for a tiny sweep.
    const int steps = Mathf::Max(2, static_cast<int>(std::ceil(Mathf::Abs(sweep) / 3.0f)));
    for (int i = 0; i <= steps; ++i) {
        const float degrees = start + (clockwise ? 1.0f : -1.0f) * sweep * static_cast<float>(i) / steps;
        const float radians = degrees * Mathf::Deg2Rad;
        const Vector2 d{Mathf::Sin(radians), Mathf::Cos(radians)};
        // Out from the centre until the ray leaves the unit square.
        float t = 1e9f;
        // Each side the ray heads towards caps t, and the nearest wins: from (0.5, 0.5) at 90
        // degrees, t is 0.5 and the point is (1, 0.5). The small thresholds matter beyond avoiding
        // a division by zero. With the centre on the bottom edge, a level ray whose y rounds to
        // just below zero would otherwise get t = 0 and collapse onto the centre.
        if (d.x > 1e-6f) t = Mathf::Min(t, (1.0f - centre.x) / d.x);
        if (d.x < -1e-6f) t = Mathf::Min(t, -centre.x / d.x);
        if (d.y > 1e-6f) t = Mathf::Min(t, (1.0f - centre.y) / d.y);
        if (d.y < -1e-6f) t = Mathf::Min(t, -centre.y / d.y);
        points.push_back(centre + d * t);
    }
}

}  // namespace

// Here v grows upwards, with 0 at the bottom edge. In the world the corners are blended unclamped,
// so a point outside 0..1, such as a glyph overhanging its box, carries on along the same plane
// instead of being squashed onto the edge.
Vector3 UiDrawer::Placement::At(float u, float v) const {
    if (screen) return {rect.x + u * rect.width, rect.y + v * rect.height, 0.0f};
    // Corners: bottom-left, top-left, top-right, bottom-right.
    const Vector3 bottom = Vector3::LerpUnclamped(corners[0], corners[3], u);
    const Vector3 top = Vector3::LerpUnclamped(corners[1], corners[2], u);
    return Vector3::LerpUnclamped(bottom, top, v);
}

void UiDrawer::DrawScreen(const std::vector<UIDrawItem>& items, int width, int height) {
    batch_.Begin(Matrix4x4::Ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f));
    for (const UIDrawItem& item : items)
        if (item.screenSpace) DrawItem(item, true);
    batch_.End();
}

void UiDrawer::DrawWorld(const std::vector<UIDrawItem>& items, const Matrix4x4& viewProjection, Vector3 eye,
                         std::int32_t cullingMask) {
    // A canvas's items come together, in the order they draw within it.
    runs_.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].screenSpace) continue;
        // A run must be contiguous, because it is later replayed as a plain index range. With
        // items 0 and 1 on a canvas, 2 in screen space and 3 on that canvas again, the runs are
        // 0..2 and 3..4, ends excluded. Neighbouring items without a canvas share a run, placed by
        // the first one's centre.
        if (runs_.empty() || runs_.back().end != i || items[runs_.back().first].canvas != items[i].canvas) {
            const UIDrawItem& item = items[i];
            const Vector3 at = item.canvas != nullptr
                                   ? item.canvas->transform().position()
                                   : (item.worldCorners[0] + item.worldCorners[2]) * 0.5f;
            // The squared distance sorts the same way as the distance itself and saves a square
            // root.
            runs_.push_back({i, i, (at - eye).sqrMagnitude()});
        }
        runs_.back().end = i + 1;
    }
    // Farthest first; equal distances keep their order. An insertion sort: stable, without the
    // buffer std::stable_sort allocates.
    for (std::size_t i = 1; i < runs_.size(); ++i)
        for (std::size_t j = i; j > 0 && runs_[j].distance > runs_[j - 1].distance; --j) std::swap(runs_[j], runs_[j - 1]);

    batch_.Begin(viewProjection);
    for (const CanvasRun& run : runs_) {
        for (std::size_t i = run.first; i < run.end; ++i) {
            const UIDrawItem& item = items[i];
            const int layer = item.graphic->gameObject().layer();
            // Bit n of the mask admits layer n: layer 5 needs 0x20. The unsigned cast makes the
            // shift bring in zeros even for a negative mask such as -1, which admits every layer
            // from 0 to 31.
            if (((static_cast<std::uint32_t>(cullingMask) >> layer) & 1u) == 0) continue;
            DrawItem(item, false);
        }
    }
    batch_.End();
}

void UiDrawer::DrawItem(const UIDrawItem& item, bool screen) {
    Placement at;
    at.screen = screen;
    at.rect = item.screenRect;
    at.corners = item.worldCorners;
    if (screen) {
        at.size = {item.screenRect.width, item.screenRect.height};
        at.glyphScale = 1.0f;
    } else {
        const RectTransform* rt = item.graphic->gameObject().GetComponent<RectTransform>();
        at.size = rt ? rt->rect().size() : Vector2{100.0f, 100.0f};
        // World text is rasterised at two pixels per canvas unit; DrawText scales the glyphs back
        // down, so the layout size stays the same.
        at.glyphScale = 2.0f;
    }
    const Color color = item.color.clamped();
    // Besides skipping what can't be seen, this keeps a zero width or height from reaching
    // DrawText, which divides by both.
    if (color.a <= 0.0f || at.size.x <= 0.0f || at.size.y <= 0.0f) return;
    if (const auto* image = dynamic_cast<const Image*>(item.graphic)) DrawImage(*image, at, color);
    else if (const auto* raw = dynamic_cast<const RawImage*>(item.graphic)) DrawRawImage(*raw, at, color);
    else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) DrawText(*text, at, color);
}

void UiDrawer::DrawImage(const Image& image, const Placement& at, Color color) {
    batch_.SetTexture(resources_.SpriteTexture(image.sprite()));
    const Rect full{0.0f, 0.0f, 1.0f, 1.0f};
    if (image.type != ImageType::Filled) {
        Quad(at, 0, 0, 1, 1, color, full, true);
        return;
    }
    const float fill = Mathf::Clamp01(image.fillAmount());
    if (fill <= 0.0f) return;
    const bool fromEnd = image.fillOrigin == 1;
    switch (image.fillMethod) {
        case FillMethod::Horizontal:
            // Quad uses the same fractions for position and texture, so a partial fill crops the
            // picture rather than squeezing it: a fill of 0.25 from the end covers u from 0.75 to
            // 1 and shows the right-hand quarter.
            if (fromEnd) Quad(at, 1.0f - fill, 0, 1, 1, color, full, true);
            else Quad(at, 0, 0, fill, 1, color, full, true);
            return;
        case FillMethod::Vertical:
            if (fromEnd) Quad(at, 0, 1.0f - fill, 1, 1, color, full, true);
            else Quad(at, 0, 0, 1, fill, color, full, true);
            return;
        case FillMethod::Radial360: {
            // Origins 0..3: top, right, bottom, left.
            const float start = 90.0f * static_cast<float>(image.fillOrigin % 4);
            RadialOutline({0.5f, 0.5f}, start, 360.0f * fill, image.fillClockwise, outline_);
            Fan(at, {0.5f, 0.5f}, outline_, color, true);
            return;
        }
        case FillMethod::Radial180: {
            // About the middle of the bottom edge, from the left.
            RadialOutline({0.5f, 0.0f}, -90.0f, 180.0f * fill, true, outline_);
            Fan(at, {0.5f, 0.0f}, outline_, color, true);
            return;
        }
        case FillMethod::Radial90: {
            // About the bottom-left corner, from the top.
            RadialOutline({0.0f, 0.0f}, 0.0f, 90.0f * fill, true, outline_);
            Fan(at, {0.0f, 0.0f}, outline_, color, true);
            return;
        }
    }
}

void UiDrawer::DrawRawImage(const RawImage& image, const Placement& at, Color color) {
    batch_.SetTexture(resources_.TextureFor(image.texture()));
    Quad(at, 0, 0, 1, 1, color, image.uvRect, false);
}

void UiDrawer::DrawText(const Text& text, const Placement& at, Color color) {
    if (text.text().empty()) return;
    const bool bold = text.fontStyle == FontStyle::Bold || text.fontStyle == FontStyle::BoldAndItalic;
    std::shared_ptr<Font> font = Font::Default(bold);
    if (!font) return;
    // Layout units: pixels on a screen canvas (font size × the canvas's scale), canvas units in the world.
    float unitSize = static_cast<float>(text.fontSize);
    if (at.screen) {
        const Canvas* canvas = text.canvas();
        unitSize *= canvas ? canvas->scaleFactor() : 1.0f;
    }
    TextBlock::Key key;
    key.textVersion = text.textVersion();
    key.font = font.get();
    // Glyphs come in whole pixel sizes from 4 to 256, and toUnits makes up the difference. World
    // text of size 14 uses 28 pixels at 0.5 units each; size 200 is capped at 256 pixels with
    // 0.78125, so it keeps its size but loses sharpness.
    key.pixelSize = Mathf::Clamp(Mathf::RoundToInt(unitSize * at.glyphScale), 4, 256);
    key.toUnits = unitSize / static_cast<float>(key.pixelSize);
    key.box = at.size;
    // Alignment counts along rows of three: a value of 5 means column 2, row 1.
    key.column = static_cast<int>(text.alignment) % 3;
    key.row = static_cast<int>(text.alignment) / 3;
    key.lineSpacing = text.lineSpacing;
    key.wholeUnits = at.screen;
    const std::vector<Font::Quad>& glyphs = text.block().Update(key, *font, text.text());
    batch_.SetTexture(resources_.AtlasTexture(font->AtlasFor(key.pixelSize)), true);
    for (const Font::Quad& q : glyphs) {
        const float u0 = q.x0 / at.size.x;
        const float u1 = q.x1 / at.size.x;
        // Glyph y runs down from the top of the box while v runs up, so y0 and y1 swap roles: in a
        // box 40 high, y from 10 to 30 becomes v from 0.25 to 0.75. The bottom corners therefore
        // take t1.
        const float v0 = 1.0f - q.y1 / at.size.y;
        const float v1 = 1.0f - q.y0 / at.size.y;
        const Vector3 corners[4] = {at.At(u0, v0), at.At(u1, v0), at.At(u1, v1), at.At(u0, v1)};
        const Vector2 uv[4] = {{q.s0, q.t1}, {q.s1, q.t1}, {q.s1, q.t0}, {q.s0, q.t0}};
        batch_.Quad(corners, uv, color);
    }
}

void UiDrawer::Quad(const Placement& at, float u0, float v0, float u1, float v1, Color color, Rect uv, bool flipV) {
    const Vector3 corners[4] = {at.At(u0, v0), at.At(u1, v0), at.At(u1, v1), at.At(u0, v1)};
    // Maps a point of the rectangle into the uv sub-rectangle; flipV turns v over first, so the
    // top edge reads the start of the range.
    auto tex = [&](float u, float v) {
        const float tv = flipV ? 1.0f - v : v;
        return Vector2{uv.x + u * uv.width, uv.y + tv * uv.height};
    };
    const Vector2 uvs[4] = {tex(u0, v0), tex(u1, v0), tex(u1, v1), tex(u0, v1)};
    batch_.Quad(corners, uvs, color);
}

void UiDrawer::Fan(const Placement& at, Vector2 centre, const std::vector<Vector2>& outline, Color color,
                   bool flipV) {
    auto vertex = [&](Vector2 p) {
        const Vector3 w = at.At(p.x, p.y);
        return GlBatch::Vertex{w.x, w.y, w.z, p.x, flipV ? 1.0f - p.y : p.y, color.r, color.g, color.b, color.a};
    };
    const GlBatch::Vertex c = vertex(centre);
    // Each neighbouring pair of points makes a triangle with the centre. Comparing i + 1 with the
    // size, rather than i with size - 1, keeps an empty outline from wrapping round to a huge
    // count.
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) batch_.Triangle(c, vertex(outline[i]), vertex(outline[i + 1]));
}

}  // namespace engine
