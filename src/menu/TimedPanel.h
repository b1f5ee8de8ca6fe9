#pragma once

#include "platform/core/Behaviour.h"

// An announcement panel that hides itself a while after it shows, ready to show again.
class TimedPanel : public engine::Behaviour {
public:
    float shownSeconds = 4.0f;

    const engine::MethodTable& methods() const override;
    void OnEnable() override;
    void HidePanel();
};
