/*
 * Passes a click on to the handlers only while active, enabled and interactable.
 */
#include "platform/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace engine
