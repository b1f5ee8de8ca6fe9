#pragma once

#include "world/AttractPointWalker.h"

// The attract-point walker of Lazy Mode: it keeps its heading until the player is 20 degrees off.
class Walking_10_LazyMode : public AttractPointWalker {
public:
    Walking_10_LazyMode() : AttractPointWalker(kWalking10Rules) {}
};
