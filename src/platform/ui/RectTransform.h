#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

class GameObject;

// Where a UI element sits inside its parent's rectangle: anchors (fractions of the parent),
// a pivot (fraction of its own rectangle), a size beyond the anchors and an offset from
// them. The element's Transform holds the result, so moving the Transform moves the element
// and colliders and the renderer see it where it is drawn. Parent an element (keeping local
// values) before placing it.
class RectTransform : public Component {
public:
    // The element's RectTransform, added when it has none yet.
    static RectTransform& Of(GameObject& object);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    // Changing anchors, pivot or size keeps the anchored position.
    void anchorMin(Vector2 value);
    void anchorMax(Vector2 value);
    void pivot(Vector2 value);
    void sizeDelta(Vector2 value) { sizeDelta_ = value; }
    void SetAnchors(Vector2 min, Vector2 max);

    // The pivot's offset from the anchors' reference point (read from the Transform).
    Vector2 anchoredPosition() const;
    void anchoredPosition(Vector2 value);

    // The element's rectangle in its own units, relative to its pivot.
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right. On a screen
    // canvas world space is screen pixels.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The element's box in screen pixels (meaningful on a screen canvas).
    Rect screenRect() const;
    // The box in the screen's plane around corners that GetWorldCorners gave.
    static Rect ScreenBounds(const std::array<Vector3, 4>& corners);

private:
    // The parent's rectangle; false when the parent is no UI element.
    bool ParentRect(Rect& out) const;
    static bool CanvasRect(const GameObject& object, Rect& out);
    Vector2 anchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
