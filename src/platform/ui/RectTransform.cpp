/*
 * Works out a UI element's rectangle and position from its parent's rectangle. Sizes are computed
 * on demand by walking up the parents until a canvas that drives its Transform, or a parent
 * without a rectangle, ends the walk. The position is stored only in the Transform, and the
 * anchored position is the difference between it and a reference point that moves with anchors,
 * pivot and parent size. Code that changes one of these must therefore read the anchored position
 * first and write it back afterwards.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"

namespace engine {

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    return *object.AddComponent<RectTransform>();
}

void RectTransform::anchorMin(Vector2 value) { SetAnchors(value, anchorMax_); }
void RectTransform::anchorMax(Vector2 value) { SetAnchors(anchorMin_, value); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Read under the old anchors; after the change the same Transform position would give another
    // offset.
    Vector2 kept = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    anchoredPosition(kept);
}

void RectTransform::pivot(Vector2 value) {
    Vector2 kept = anchoredPosition();
    pivot_ = value;
    anchoredPosition(kept);
}

// Gives a rectangle centred on the origin, whatever anchors, pivot or size the canvas object's own
// RectTransform holds.
bool RectTransform::CanvasRect(const GameObject& object, Rect& out) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->drivesTransform()) return false;
    Vector2 size = canvas->size();
    out = {-0.5f * size.x, -0.5f * size.y, size.x, size.y};
    return true;
}

bool RectTransform::ParentRect(Rect& out) const {
    const Transform* parent = transform().parent();
    if (parent == nullptr) return false;
    // A canvas whose own rectangle is not made yet (still being built) is still a canvas.
    if (CanvasRect(parent->gameObject(), out)) return true;
    // A plain parent object without a RectTransform ends the chain, even if there are UI elements
    // further up.
    const auto* rect = parent->gameObject().GetComponent<RectTransform>();
    if (rect == nullptr) return false;
    out = rect->rect();
    return true;
}

Rect RectTransform::rect() const {
    Rect canvas;
    if (CanvasRect(gameObject(), canvas)) return canvas;
    Rect parent;
    Vector2 size = sizeDelta_;
    // In a parent 200 wide, anchors at 0.25 and 0.75 with a sizeDelta of 10 give 200 * 0.5 + 10 =
    // 110. Without a parent rectangle, sizeDelta is the whole size.
    if (ParentRect(parent))
        size = {parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::anchorReference() const {
    Rect r;
    if (!ParentRect(r)) return {};
    Vector2 low{r.x + anchorMin_.x * r.width, r.y + anchorMin_.y * r.height};
    Vector2 high{r.x + anchorMax_.x * r.width, r.y + anchorMax_.y * r.height};
    // The pivot picks a point between the anchors. With a parent spanning -100 to 100 and anchors
    // at 0.25 and 0.75, low is -50 and high is 50, so pivot 0.5 gives 0 and pivot 0 gives -50.
    return {low.x + (high.x - low.x) * pivot_.x, low.y + (high.y - low.y) * pivot_.y};
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 local = transform().localPosition();
    Vector2 ref = anchorReference();
    return {local.x - ref.x, local.y - ref.y};
}

void RectTransform::anchoredPosition(Vector2 value) {
    Vector3 local = transform().localPosition();
    Vector2 ref = anchorReference();
    // Depth is not part of the layout, so z stays as it was.
    transform().localPosition({ref.x + value.x, ref.y + value.y, local.z});
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    // One matrix serves the four corners: building it walks up through every parent.
    const Matrix4x4 toWorld = transform().localToWorldMatrix();
    return {toWorld.MultiplyPoint3x4({r.xMin(), r.yMin(), 0.0f}), toWorld.MultiplyPoint3x4({r.xMin(), r.yMax(), 0.0f}),
            toWorld.MultiplyPoint3x4({r.xMax(), r.yMax(), 0.0f}), toWorld.MultiplyPoint3x4({r.xMax(), r.yMin(), 0.0f})};
}

Rect RectTransform::screenRect() const { return ScreenBounds(GetWorldCorners()); }

Rect RectTransform::ScreenBounds(const std::array<Vector3, 4>& corners) {
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    // Every corner is compared because a rotated or mirrored element may have its extremes at any
    // of them.
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
