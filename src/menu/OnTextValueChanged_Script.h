#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

// Watches the Zollar balance beside a text: notes when it changed and when a sparkle would be due.
class OnTextValueChanged_Script : public engine::Behaviour {
public:
    static constexpr float kEmitDelay = 0.8f;

    engine::Handle<engine::GameObject> ImageParticles;  // not used
    engine::Handle<engine::Text> textField;
    std::string oldvalue;
    int oldZolars = 0;
    float nextEmit = 0.0f;

    void Start() override;
    void Update() override;
};
