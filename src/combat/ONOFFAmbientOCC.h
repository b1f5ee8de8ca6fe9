#pragma once

#include "platform/core/Behaviour.h"

// Switches the camera's ambient occlusion on five seconds after start, once the scene has settled.
class ONOFFAmbientOCC : public engine::Behaviour {
public:
    static constexpr float kDelay = 5.0f;

    const engine::MethodTable& methods() const override;
    void Start() override;

    void TurnOnAmplify();

private:
    void Switch(bool on);
};
