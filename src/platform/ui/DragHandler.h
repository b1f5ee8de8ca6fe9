#pragma once

namespace engine {

struct PointerEventData;

// A UI behaviour that follows its pointer while it is held down (sliders, the joystick).
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine
