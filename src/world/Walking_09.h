#pragma once

#include "world/AttractPointWalker.h"

// An attract-point walker that follows its own goal's player every frame and takes a trigger
// ahead for open way; low point, short tear-apart, the standing foot held.
class Walking_09 : public AttractPointWalker {
public:
    Walking_09() : AttractPointWalker(kWalking09Rules) {}
};
