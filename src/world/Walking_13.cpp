/*
 * Moves the ragdoll through its hip manipulator. Awake caches the bodies; each running frame
 * Update renews the head force, Drive sets the velocity and, after a short delay, Turn eases the
 * heading round. LetGoHip releases what holds the body up.
 */
#include "world/Walking_13.h"

#include "combat/ThePlayerGameObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics/SphereCollider.h"
#include "world/DestroyProps.h"

void Walking_13::Awake() {
    if (hipManipulator) hipMnplComponRigidBody = hipManipulator->GetComponent<engine::Rigidbody>();
    if (pathFinder) pathFinderRigidBody = pathFinder->GetComponent<engine::Rigidbody>();
    if (pathFinder) pathFinderSteering = pathFinder->GetComponent<DestroyProps>();
    dead = false;
    startRotating = engine::Time::time() + kSecondsBeforeTurning;
    if (head) csForce = head->GetComponent<engine::ConstantForce>();
}

void Walking_13::Update() {
    if (engine::Time::timeScale() == 0.0f) return;
    // This comes before the early return, so the head is held up even while there is no player to
    // walk at.
    if (csForce) csForce->force({0.0f, kHeadLift, 0.0f});
    if (!ThePlayerGameObject::Instance || !hipMnplComponRigidBody) return;
    const engine::Vector3 target = ThePlayerGameObject::Instance->GetPosition();
    Drive(target);
    if (engine::Time::time() > startRotating) Turn(target);
}

// Set, not added: the manipulator walks at exactly its speed whatever pushed it.
// While the path finder side-steps, the drive leans the same way: half at the player, half
// along the side-step, so the body slides along the prop and round its edge.
void Walking_13::Drive(engine::Vector3 target) {
    // Reducing the sum to length 1 keeps the speed the same in a side-step: (1,0,0) plus (0,0,1)
    // becomes about (0.71,0,0.71), and a movementForce of 2 still gives speed 2.
    const engine::Vector3 toPlayer = (target - hipMnplComponRigidBody->position()).normalized();
    const engine::Vector3 aside = pathFinderSteering ? pathFinderSteering->SideStepDirection() : engine::Vector3::zero();
    hipMnplComponRigidBody->velocity((toPlayer + aside).normalized() * movementForce);
}

void Walking_13::Turn(engine::Vector3 target) {
    const engine::Vector3 toPlayer = target - hipMnplComponRigidBody->position();
    // A player exactly above or below gives no heading, so the body keeps the one it has.
    if (toPlayer.x != 0.0f || toPlayer.z != 0.0f) {
        // With x passed first the angle is measured from the z axis: an offset of (1,0,0) gives 90
        // degrees.
        const float yaw = engine::Mathf::Atan2(toPlayer.x, toPlayer.z) * engine::Mathf::Rad2Deg;
        const engine::Quaternion facing = engine::Quaternion::Euler(0.0f, yaw, 0.0f);
        // A frame of 0.02 s at torqueForce 4 covers 0.08 of the turn that is left, so the turning
        // slows as it closes in.
        const float share = engine::Time::deltaTime() * torqueForce;
        hipMnplComponRigidBody->rotation(engine::Quaternion::Slerp(hipMnplComponRigidBody->rotation(), facing, share));
    }
    if (pathFinder) pathFinder->transform().LookAt(target);
}

void Walking_13::LetGoHip() {
    if (pathFinder) {
        if (auto* sphere = pathFinder->GetComponent<engine::SphereCollider>()) sphere->enabled(false);
    }
    // The component is disabled rather than its force zeroed, because Update writes the force
    // again each frame.
    if (csForce) csForce->enabled(false);
    if (hipMnplComponRigidBody) hipMnplComponRigidBody->constraints(engine::RigidbodyConstraints::None);
    if (stepBox) stepBox->enabled(false);
}
