#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine {

// A button: a press released over it clicks it while it is interactable. Code may click it
// too, through onClick.Invoke(), which runs the handlers whatever the button's state.
class Button : public Selectable {
public:
    UIEvent<> onClick;

    void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace engine
