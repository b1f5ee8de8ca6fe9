#pragma once

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {

struct BodyRecord;

// Motion asked for since the last physics step, applied by the next one.
struct PendingMotion {
    Vector3 force;
    Vector3 torque;
    Vector3 angularAcceleration;
    Vector3 impulse;
    Vector3 angularImpulse;
    Vector3 velocityChange;
    Vector3 angularVelocityChange;
    bool any = false;
};

// A body moved by the physics world. Its colliders are those on its object and on
// children without a body of their own. Angles of motion are in radians per second.
// Every write wakes a sleeping body. Forces added while time stands still are dropped.
class Rigidbody : public Component {
public:
    float mass() const { return mass_; }
    void mass(float value);
    float drag() const { return drag_; }
    void drag(float value);
    float angularDrag() const { return angularDrag_; }
    void angularDrag(float value);
    bool useGravity() const { return useGravity_; }
    void useGravity(bool value);
    // Kinematic bodies follow their transform and are not moved by forces; becoming
    // kinematic stops all motion.
    bool isKinematic() const { return isKinematic_; }
    void isKinematic(bool value);
    RigidbodyConstraints constraints() const { return constraints_; }
    void constraints(RigidbodyConstraints value);
    bool freezeRotation() const { return HasAny(constraints_, RigidbodyConstraints::FreezeRotation); }
    void freezeRotation(bool value);
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    void collisionDetectionMode(CollisionDetectionMode value);
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void maxAngularVelocity(float value);

    Vector3 velocity() const;
    void velocity(Vector3 value);
    Vector3 angularVelocity() const;
    void angularVelocity(Vector3 value);
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    // The body's pose is its transform's; writing it moves the transform.
    Vector3 position() const;
    void position(Vector3 value);
    Quaternion rotation() const;
    void rotation(Quaternion value);
    // Like position and rotation, but a kinematic body moved this way pushes what it
    // meets with the speed of the move instead of jumping.
    void MovePosition(Vector3 value);
    void MoveRotation(Quaternion value);
    // Forces act at the body's origin.
    Vector3 worldCenterOfMass() const { return position(); }

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // Pushes away from position, seen upwardsModifier lower on Y; the force falls off
    // linearly with the distance from position to the nearest point of the body's
    // colliders and is nil beyond radius; a radius of 0 gives the full force anywhere.
    void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);
    // Zero velocity and angular velocity, and forgets forces not yet applied.
    void StopMotion();

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend struct BodyRecord;

    // Adds to the pending motion unless time stands still.
    bool AcceptsForces() const;
    void AddLinear(Vector3 amount, ForceMode mode);
    void AddAngular(Vector3 amount, ForceMode mode);
    void SettingsChanged(bool rebuild);
    float ClosestDistance(Vector3 point) const;

    BodyRecord* record_ = nullptr;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
    float maxAngularVelocity_ = 7.0f;
    // Motion while the body is not in a world; the world's copy rules while it is.
    Vector3 velocity_;
    Vector3 angularVelocity_;
    PendingMotion pending_;
    bool smoothMove_ = false;
};

}  // namespace engine
