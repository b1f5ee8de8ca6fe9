#include "platform/physics/JointBuilder.h"

#include "platform/core/Transform.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {

// Bullet reads a lower limit above the upper one as a free axis.
constexpr float kFreeLower = 1.0f;
constexpr float kFreeUpper = -1.0f;

// The joint frame in its body's space: X along the axis, Y along the secondary axis.
btMatrix3x3 FrameBasis(Vector3 axis, Vector3 secondary) {
    Vector3 x = axis.normalized();
    if (x.sqrMagnitude() == 0.0f) x = Vector3::right();
    Vector3 y = Vector3::ProjectOnPlane(secondary, x).normalized();
    if (y.sqrMagnitude() == 0.0f) {
        Vector3 across = Mathf::Abs(x.y) < 0.9f ? Vector3::up() : Vector3::forward();
        y = Vector3::ProjectOnPlane(across, x).normalized();
    }
    Vector3 z = Vector3::Cross(x, y);
    return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

}  // namespace

// Bullet measures the second body against the first: the connected body (or the world)
// goes first, so that positions and targets are those of this joint's own body. Its
// angles of the second body come out negated, so angular values are turned round here.
std::unique_ptr<btGeneric6DofSpring2Constraint> JointBuilder::Create(const Joint& joint, btRigidBody& own,
                                                                      btRigidBody* other) {
    JointSetup setup = joint.Setup();
    Vector3 anchor = Vector3::Scale(joint.anchor(), joint.transform().lossyScale());
    btTransform frameOwn(FrameBasis(joint.axis(), setup.secondaryAxis), ToBullet(anchor));
    btTransform frameWorld = own.getWorldTransform() * frameOwn;
    btTransform frameOther = other != nullptr ? other->getWorldTransform().inverse() * frameWorld : frameWorld;
    if (!joint.autoConfigureConnectedAnchor()) {
        Vector3 connected = joint.connectedAnchor();
        if (Rigidbody* body = joint.connectedBody())
            connected = Vector3::Scale(connected, body->transform().lossyScale());
        frameOther.setOrigin(ToBullet(connected));
    }
    btRigidBody& first = other != nullptr ? *other : btTypedConstraint::getFixedBody();
    return std::make_unique<btGeneric6DofSpring2Constraint>(first, own, frameOther, frameOwn, RO_XYZ);
}

void JointBuilder::Apply(const Joint& joint, btGeneric6DofSpring2Constraint& constraint, float fixedDeltaTime) {
    JointSetup setup = joint.Setup();
    for (int i = 0; i < 6; ++i) {
        const JointAxis& axis = setup.axes[i];
        const float sign = i < 3 ? 1.0f : -1.0f;
        float lower = 0.0f;
        float upper = 0.0f;
        if (axis.motion == ConfigurableJointMotion::Free) {
            lower = kFreeLower;
            upper = kFreeUpper;
        } else if (axis.motion == ConfigurableJointMotion::Limited) {
            lower = i < 3 ? axis.lower : -axis.upper;
            upper = i < 3 ? axis.upper : -axis.lower;
        }
        constraint.setLimit(i, lower, upper);
        bool spring = axis.motion != ConfigurableJointMotion::Locked && (axis.stiffness > 0.0f || axis.damping > 0.0f);
        constraint.enableSpring(i, spring);
        if (spring) {
            constraint.setStiffness(i, axis.stiffness);
            constraint.setDamping(i, axis.damping);
            constraint.setEquilibriumPoint(i, sign * axis.target);
        }
        constraint.enableMotor(i, axis.motor);
        if (axis.motor) {
            constraint.setTargetVelocity(i, sign * axis.motorVelocity);
            constraint.setMaxMotorForce(i, axis.motorForce);
        }
    }
    float strongest = Mathf::Min(joint.breakForce(), joint.breakTorque());
    // Bullet compares the impulse of one step with its threshold.
    constraint.setBreakingImpulseThreshold(strongest < Mathf::Infinity ? strongest * fixedDeltaTime : SIMD_INFINITY);
}

}  // namespace engine
