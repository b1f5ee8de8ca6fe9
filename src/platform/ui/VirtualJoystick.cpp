/*
 * Turns one held pointer into a stick direction: the first finger down claims pointer_, and other
 * fingers are ignored until Release sets it back to -1.
 */
#include "platform/ui/VirtualJoystick.h"

#include "platform/core/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void VirtualJoystick::handle(RectTransform* rect) { handle_ = Handle<RectTransform>(rect); }

void VirtualJoystick::OnPointerDown(const PointerEventData& eventData) {
    if (pointer_ >= 0) return;  // already held by another finger
    pointer_ = eventData.pointerId;
    Follow(eventData.position);
}

void VirtualJoystick::OnDrag(const PointerEventData& eventData) {
    if (eventData.pointerId == pointer_) Follow(eventData.position);
}

void VirtualJoystick::OnPointerUp(const PointerEventData& eventData) {
    if (eventData.pointerId == pointer_) Release();
}

void VirtualJoystick::OnDisable() { Release(); }

void VirtualJoystick::Follow(Vector2 screenPoint) {
    RectTransform& own = RectTransform::Of(gameObject());
    Rect box = own.screenRect();
    Vector2 radius{box.width * 0.5f, box.height * 0.5f};
    // A rectangle without area would divide by zero below; the last input is kept.
    if (radius.x <= 0.0f || radius.y <= 0.0f) return;
    Vector2 offset = screenPoint - box.center();
    Vector2 deflection{offset.x / radius.x, offset.y / radius.y};
    // With a radius of 100 pixels, a pointer 30 right and 40 up gives (0.3, 0.4), while one 300
    // right gives (3, 0), cut to (1, 0).
    if (deflection.magnitude() > 1.0f) deflection = deflection.normalized();
    input_ = deflection.magnitude() < deadZone ? Vector2::zero() : deflection;
    if (RectTransform* h = handle_.get()) {
        // The handle moves in the rectangle's own units, not screen pixels: half width 50, input
        // 0.6 and handleRange 1 give x = 30.
        Vector2 half = own.rect().size() * 0.5f;
        h->anchoredPosition({input_.x * half.x * handleRange, input_.y * half.y * handleRange});
    }
}

void VirtualJoystick::Release() {
    pointer_ = -1;
    input_ = Vector2::zero();
    if (RectTransform* h = handle_.get()) h->anchoredPosition(Vector2::zero());
}

}  // namespace engine
