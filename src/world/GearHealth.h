#pragma once

#include "platform/core/Behaviour.h"

// The hit points of a zombie's helmet or vest; used up, the gear falls off and is gone 6 s later.
class GearHealth : public engine::Behaviour {
public:
    static constexpr float kLift = 5.0f;
    static constexpr float kSecondsOnTheGround = 6.0f;

    int hitpoints = 150;
    bool dropped = false;

    void Update() override;

private:
    void Drop();
};
