#pragma once

#include "platform/core/Handle.h"
#include "platform/physics/Rigidbody.h"
#include "world/AttractPointWalker.h"

// An attract-point walker. (Declared for the death sequence and the rocket, which stops its
// stride; its walk comes with the attract-point walkers.)
class Walking_11 : public AttractPointWalker {
public:
    float stepForce = 0.0f;
    float hipStabilizerForce = 0.0f;
    engine::Handle<engine::Rigidbody> hipsRigidBody;
};
