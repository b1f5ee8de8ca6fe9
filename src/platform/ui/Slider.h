#pragma once

#include "platform/core/Handle.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between minValue and maxValue, always kept inside them (and whole when
// wholeNumbers is set). A pointer pressed or dragged on it sets the value from its position
// while it is interactable. The fill and handle rectangles, when given, follow the value.
class Slider : public Selectable, public DragHandler {
public:
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void minValue(float value);
    void maxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void wholeNumbers(bool value);

    float value() const { return value_; }
    // Clamped to the range; runs onValueChanged when the value changes.
    void value(float v);
    void SetValueWithoutNotify(float v);
    // The value as a fraction 0..1 of the range.
    float normalizedValue() const;
    void normalizedValue(float fraction);

    SliderDirection direction = SliderDirection::LeftToRight;
    UIEvent<float> onValueChanged;

    void fillRect(RectTransform* rect);
    void handleRect(RectTransform* rect);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

private:
    float Clamped(float v) const;
    void Set(float v, bool notify);
    void SetFromPointer(const PointerEventData& eventData);
    void UpdateVisuals();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Handle<RectTransform> fillRect_;
    Handle<RectTransform> handleRect_;
};

}  // namespace engine
