#pragma once

#include "platform/core/Behaviour.h"

// Switches the aiming dot image on its own object, for UI and animation events.
class ManyRaycasterImageDisable : public engine::Behaviour {
public:
    const engine::MethodTable& methods() const override;
    void DisableDotImage();
    void EnableDotImage();

private:
    void SetDot(bool on);
};
