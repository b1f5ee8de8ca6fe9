#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/Rigidbody.h"

// The ragdoll walker of every spawned zombie. (Only what the death sequence uses so far; the walk
// itself comes with the zombies.)
class Walking_13 : public engine::Behaviour {
public:
    // The path finder's body: its sphere collider is switched off when the walker lets go.
    engine::Handle<engine::GameObject> pathFinder;
    engine::Handle<engine::Rigidbody> hipMnplComponRigidBody;
    engine::Handle<engine::ConstantForce> csForce;  // holds the head up
    bool dead = false;

    // The ragdoll goes limp: no path-finder collider, no head force, no hold on the hips.
    void LetGoHip();
};
