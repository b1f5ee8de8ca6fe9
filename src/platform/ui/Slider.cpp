/*
 * Keeps a value within a range and shows it by moving the anchors of a fill and a handle. Pointer
 * presses and drags become a fraction of the slider's screen box, then a value, and end in Set
 * like changes made by code. Set is the one place that stores the value, redraws and notifies, in
 * that order, so handlers find the slider up to date.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Slider::minValue(float value) {
    minValue_ = value;
    // Fits the current value into the new range; handlers hear of it only if that changes the
    // value.
    Set(value_, true);
}

void Slider::maxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::wholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

float Slider::Clamped(float v) const {
    // The ends may be given in either order, so they are sorted before clamping.
    float lo = Mathf::Min(minValue_, maxValue_);
    float hi = Mathf::Max(minValue_, maxValue_);
    // NaN would get through the clamp's comparisons; infinities also go to the low end.
    if (!std::isfinite(v)) v = lo;
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers_ ? Mathf::Round(v) : v;
}

void Slider::value(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    float next = Clamped(v);
    bool changed = next != value_;
    value_ = next;
    // Runs even for an unchanged value, since a new range moves its fraction.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue_ == minValue_) return 0.0f;
    // Holds for a reversed range too: value 4 between minimum 10 and maximum 0 gives -6 / -10 =
    // 0.6.
    return Mathf::Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::normalizedValue(float fraction) { value(minValue_ + (maxValue_ - minValue_) * Mathf::Clamp01(fraction)); }

void Slider::fillRect(RectTransform* rect) {
    fillRect_ = Handle<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::handleRect(RectTransform* rect) {
    handleRect_ = Handle<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    // The base class records the press and tints; without this call the slider would never count
    // as pressed.
    Selectable::OnPointerDown(eventData);
    SetFromPointer(eventData);
}

void Slider::OnDrag(const PointerEventData& eventData) { SetFromPointer(eventData); }

void Slider::SetFromPointer(const PointerEventData& eventData) {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    Rect box = RectTransform::Of(gameObject()).screenRect();
    float along = 0.0f;
    switch (direction) {
        case SliderDirection::LeftToRight:
            // With a box from 100 to 300, a pointer at 150 gives 0.25, or 2.5 in a range of 0 to
            // 10. Dragging past an end gives a fraction outside 0..1, which normalizedValue
            // clamps.
            along = box.width > 0.0f ? (eventData.position.x - box.x) / box.width : 0.0f;
            break;
        case SliderDirection::RightToLeft:
            along = box.width > 0.0f ? (box.xMax() - eventData.position.x) / box.width : 0.0f;
            break;
        case SliderDirection::BottomToTop:
            along = box.height > 0.0f ? (eventData.position.y - box.y) / box.height : 0.0f;
            break;
        case SliderDirection::TopToBottom:
            along = box.height > 0.0f ? (box.yMax() - eventData.position.y) / box.height : 0.0f;
            break;
    }
    normalizedValue(along);
}

void Slider::UpdateVisuals() {
    float f = normalizedValue();
    bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    auto place = [&](RectTransform* rect, bool fill) {
        Vector2 min = rect->anchorMin(), max = rect->anchorMax();
        // At f = 0.25 the fill spans 0 to 0.25 and the handle sits at 0.25; reversed, the fill
        // spans 0.75 to 1 and the handle sits at 0.75.
        float low = fill ? (reversed ? 1.0f - f : 0.0f) : (reversed ? 1.0f - f : f);
        float high = fill ? (reversed ? 1.0f : f) : low;
        if (horizontal) {
            min.x = low;
            max.x = high;
        } else {
            min.y = low;
            max.y = high;
        }
        // Only the anchors along the slider's axis change; the other axis and the anchored
        // position stay.
        rect->SetAnchors(min, max);
    };
    if (RectTransform* fill = fillRect_.get()) place(fill, true);
    if (RectTransform* handle = handleRect_.get()) place(handle, false);
}

}  // namespace engine
