#pragma once

#include <array>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/gl/GlBatch.h"
#include "platform/render/gl/GpuResources.h"
#include "platform/ui/UISystem.h"

namespace engine {

class Image;
class RawImage;
class Text;

// Draws the canvases' graphics: images (with their fill), raw images, and text, either over
// the frame (screen canvases) or in the 3D view (world canvases).
class UiDrawer {
public:
    UiDrawer(GlBatch& batch, GpuResources& resources) : batch_(batch), resources_(resources) {}

    // Screen canvases, in pixels with the origin at the bottom left of the frame.
    void DrawScreen(const std::vector<UIDrawItem>& items, int width, int height);
    // World canvases seen by a camera from the eye given, behind nearer surfaces. They write no
    // depth, so they are drawn farthest first: a nearer board covers a farther one whatever
    // order they were made in.
    void DrawWorld(const std::vector<UIDrawItem>& items, const Matrix4x4& viewProjection, Vector3 eye,
                   std::int32_t cullingMask);

private:
    // Where a graphic's rectangle lands: a point (u, v) of it, each 0..1 from the bottom left.
    struct Placement {
        bool screen = true;
        Rect rect;
        std::array<Vector3, 4> corners{};
        // Its size in the units text is laid out in (pixels on screen, canvas units in the world).
        Vector2 size;
        // Pixels of glyph per layout unit.
        float glyphScale = 1.0f;
        Vector3 At(float u, float v) const;
    };

    void DrawItem(const UIDrawItem& item, bool screen);
    void DrawImage(const Image& image, const Placement& at, Color color);
    void DrawRawImage(const RawImage& image, const Placement& at, Color color);
    void DrawText(const Text& text, const Placement& at, Color color);
    // The part (u0, v0)..(u1, v1) of the rectangle, with texture coordinates to match.
    void Quad(const Placement& at, float u0, float v0, float u1, float v1, Color color, Rect uv, bool flipV);
    // A filled fan from the centre (cu, cv) through the outline points.
    void Fan(const Placement& at, Vector2 centre, const std::vector<Vector2>& outline, Color color, bool flipV);

    GlBatch& batch_;
    GpuResources& resources_;
    // The outline of the radial fill being drawn, kept to spare an allocation per fill.
    std::vector<Vector2> outline_;
    // One world canvas's run of items and its distance from the eye, kept to spare an
    // allocation per frame.
    struct CanvasRun {
        std::size_t first = 0;
        std::size_t end = 0;
        float distance = 0.0f;
    };
    std::vector<CanvasRun> runs_;
};

}  // namespace engine
