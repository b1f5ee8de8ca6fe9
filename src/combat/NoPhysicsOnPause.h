#pragma once

#include "platform/core/Behaviour.h"

// Physics steps by itself exactly while time runs.
class NoPhysicsOnPause : public engine::Behaviour {
public:
    void Update() override;
    // The switch outlives the scene: leaving it (the pause menu's way to the menu) must not
    // leave the next scene's physics stopped.
    void OnDisable() override;
};
