#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/Rigidbody.h"

class DestroyProps;

// The ragdoll walker of every spawned zombie: it drives the hip manipulator straight at the
// player, turns it toward the player and holds the head up; the manipulator drags the ragdoll
// along through its joint. While the path finder side-steps a prop, the drive leans along the
// side-step: a drive reset straight at the player every frame would hold the body against the
// prop, whatever the path finder and the feet do.
class Walking_13 : public engine::Behaviour {
public:
    static constexpr float kHeadLift = 150.0f;
    static constexpr float kSecondsBeforeTurning = 0.5f;

    engine::Handle<engine::GameObject> hipManipulator;
    // The path finder's body: its sphere collider is switched off when the walker lets go.
    engine::Handle<engine::GameObject> pathFinder;
    engine::Handle<engine::Rigidbody> pathFinderRigidBody;  // kept, not used
    engine::Handle<engine::Rigidbody> hipMnplComponRigidBody;
    engine::Handle<engine::GameObject> head;
    engine::Handle<engine::BoxCollider> stepBox;
    float movementForce = 2.0f;  // walking speed; spawners add their zombie speed
    float maxSpeed = 10.0f;      // only widens the step trigger
    bool dead = false;
    float startRotating = 0.0f;
    float torqueForce = 4.0f;
    float nextForceLeftRight = 0.0f;  // not used
    int tempSidewayDirection = 1;     // not used
    engine::Handle<engine::ConstantForce> csForce;  // holds the head up
    engine::Handle<DestroyProps> pathFinderSteering;  // tells when the path finder side-steps

    // At creation, so an explosion in the zombie's first frame already finds the bodies.
    void Awake() override;
    void Update() override;

    // The ragdoll goes limp: no path-finder collider, no head force, no hold on the hips, no
    // step box.
    void LetGoHip();

private:
    void Drive(engine::Vector3 target);
    void Turn(engine::Vector3 target);
};
