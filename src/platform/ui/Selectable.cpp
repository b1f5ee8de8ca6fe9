/*
 * Tracks which pointers hold an element down and colours its target graphic to match. Changes to
 * the presses, the interactable flag or the target end in UpdateTint, which picks the colour from
 * the current state.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"

namespace engine {

void Selectable::interactable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    UpdateTint();
}

Graphic* Selectable::targetGraphic() {
    // The search repeats while the handle is null, so a graphic added later is still found.
    if (targetGraphic_.IsNull()) targetGraphic_ = Handle<Graphic>(gameObject().GetComponent<Graphic>());
    return targetGraphic_.get();
}

void Selectable::targetGraphic(Graphic* value) {
    targetGraphic_ = Handle<Graphic>(value);
    UpdateTint();
}

void Selectable::OnPointerDown(const PointerEventData& eventData) {
    // One entry per pointer id, however often its press is reported.
    if (std::find(pointersDown_.begin(), pointersDown_.end(), eventData.pointerId) == pointersDown_.end())
        pointersDown_.push_back(eventData.pointerId);
    UpdateTint();
}

void Selectable::OnPointerUp(const PointerEventData& eventData) {
    std::erase(pointersDown_, eventData.pointerId);
    UpdateTint();
}

void Selectable::OnEnable() { UpdateTint(); }

void Selectable::OnDisable() {
    // Presses held now are forgotten, so the element doesn't come back pressed when enabled again.
    pointersDown_.clear();
    UpdateTint();
}

void Selectable::UpdateTint() {
    Graphic* graphic = targetGraphic();
    if (graphic == nullptr) return;
    // Not interactable outranks pressed.
    if (!interactable_) graphic->tint(disabledColor);
    else if (IsPressed()) graphic->tint(pressedColor);
    else graphic->tint(normalColor);
}

}  // namespace engine
