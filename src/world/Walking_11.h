#pragma once

#include "world/AttractPointWalker.h"

// The attract-point walker of the training area: it walks at the "ZombieTarget" goal's player.
// (The rocket stops its stride through the shared step and hip forces.)
class Walking_11 : public AttractPointWalker {
public:
    Walking_11() : AttractPointWalker(kWalking11Rules) {}
};
