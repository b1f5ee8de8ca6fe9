#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace engine {

class Canvas;
class RectTransform;

// Something a canvas draws: a colour, whether it catches pointers, and the tint its
// selectable gives it. The renderer draws drawColor().
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void color(Color value) { color_ = value; }
    // Whether a pointer press on it is caught (by it, or by the element it belongs to).
    bool raycastTarget() const { return raycastTarget_; }
    void raycastTarget(bool value) { raycastTarget_ = value; }

    // Set by a Selectable to show its state (normal, pressed, not interactable).
    Color tint() const { return tint_; }
    void tint(Color value) { tint_ = value; }
    Color drawColor() const { return color_ * tint_; }

    RectTransform& rectTransform();
    // The canvas this graphic is drawn on; null outside any canvas.
    Canvas* canvas() const;

protected:
    Graphic() = default;

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
