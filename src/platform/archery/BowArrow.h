#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

class Bow;

// What a bow needs of the arrows it keeps: the bow hands each arrow its body, itself and the
// quiver when it makes it, then asks it once to make its hit effects. A game's arrow derives
// from this and does its own flying and hitting.
class BowArrow : public Behaviour {
public:
    Handle<Rigidbody> rigid;
    Handle<Bow> bowScript;
    Handle<Transform> quiver;

    // Once per arrow, when its bow makes it for the pool.
    virtual void PoolTheParticles() {}
};

}  // namespace engine
