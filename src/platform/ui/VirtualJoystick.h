#pragma once

#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/ui/DragHandler.h"
#include "platform/core/Behaviour.h"

namespace engine {

class RectTransform;

// An on-screen stick: while a pointer holds it, the direction from its centre to the pointer,
// as a fraction of its radius (at most 1 long); zero when released.
class VirtualJoystick : public Behaviour, public DragHandler {
public:
    Vector2 Direction() const { return input_; }
    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }

    // Deflections shorter than this read as zero.
    float deadZone = 0.0f;
    // How far the handle travels, as a fraction of the stick's radius.
    float handleRange = 1.0f;
    void handle(RectTransform* rect);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnDisable() override;

private:
    void Follow(Vector2 screenPoint);
    void Release();

    Vector2 input_;
    Handle<RectTransform> handle_;
    int pointer_ = -1;
};

}  // namespace engine
