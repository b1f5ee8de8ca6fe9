#pragma once

#include "platform/core/Behaviour.h"

// Physics steps by itself exactly while time runs.
class NoPhysicsOnPause : public engine::Behaviour {
public:
    void Update() override;
};
