#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"

namespace engine {

class Graphic;

// A UI element the player can operate: interactable or not, with a target graphic tinted to
// show it. Pointer presses reach it whether or not it is interactable; what it does with
// them is up to the kind of element.
class Selectable : public Behaviour {
public:
    bool interactable() const { return interactable_; }
    void interactable(bool value);
    bool IsInteractable() const { return interactable_; }
    // Held down by at least one pointer.
    bool IsPressed() const { return !pointersDown_.empty(); }

    // The graphic that shows the state; by default the first graphic on the same object.
    Graphic* targetGraphic();
    void targetGraphic(Graphic* value);

    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Selectable() = default;
    void UpdateTint();

private:
    bool interactable_ = true;
    Handle<Graphic> targetGraphic_;
    std::vector<int> pointersDown_;
};

}  // namespace engine
