#pragma once

#include "world/AttractPointWalker.h"

// An attract-point walker that chases the avatar itself and waits for its hips to catch up with
// the point before it walks on.
class Walking_12 : public AttractPointWalker {
public:
    Walking_12() : AttractPointWalker(kWalking12Rules) {}

    // Draws the point toward the player by the speed and this frame's time. (The game does not
    // call it.)
    void AttackPlayer();
};
