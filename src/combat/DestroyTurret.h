#pragma once

#include "platform/core/Behaviour.h"

// A placed turret serves for 20 s, whatever its level.
class DestroyTurret : public engine::Behaviour {
public:
    void Start() override;
};
