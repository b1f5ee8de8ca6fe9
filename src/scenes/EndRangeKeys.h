#pragma once

#include "platform/core/Behaviour.h"

// The end range's keys: P ends the fight as the player's death does (the fade, then the missions'
// panel), L as the first zombie at the Lazy end line does, B raises the
// missions' score board.
class EndRangeKeys : public engine::Behaviour {
public:
    void Update() override;
};
