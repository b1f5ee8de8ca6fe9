#pragma once

#include "platform/core/Behaviour.h"

// A bomb on a bomber zombie that a shot sets off. (Only what the bullets use so far: it counts
// its blasts; the blast itself comes with the explosions.)
class ExplodeTheZomberBomb : public engine::Behaviour {
public:
    int blasts = 0;

    void ExplodeZBomb() { ++blasts; }
};
