#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

namespace engine {

class Joint;
struct JointSetup;

// Makes Bullet constraints for joints: every kind is a six-axis spring constraint.
class JointBuilder {
public:
    // A constraint whose rest pose is the bodies' current pose; other is null for the world.
    static std::unique_ptr<btGeneric6DofSpring2Constraint> Create(const Joint& joint, btRigidBody& own,
                                                                  btRigidBody* other);
    // Limits, springs, motors and the breaking threshold for one step length.
    static void Apply(const Joint& joint, btGeneric6DofSpring2Constraint& constraint, float fixedDeltaTime);
};

}  // namespace engine
