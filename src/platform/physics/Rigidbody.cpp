/*
 * Holds a body's settings and motion on the component and mirrors them into its Bullet body while
 * a record ties it to a world. Setters clamp and store a value, then report the change through
 * SettingsChanged; velocities go straight to the Bullet body as well. Forces take another path:
 * they gather in pending_ and flag the record, to be applied by the next step. Position and
 * rotation are read from and written to the transform. Without a record the fields alone keep the
 * state.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {

Vector3 WithoutFrozen(Vector3 v, RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y,
                      RigidbodyConstraints z) {
    return {HasAny(set, x) ? 0.0f : v.x, HasAny(set, y) ? 0.0f : v.y, HasAny(set, z) ? 0.0f : v.z};
}

Vector3 LinearAllowed(Vector3 v, RigidbodyConstraints set) {
    return WithoutFrozen(v, set, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                         RigidbodyConstraints::FreezePositionZ);
}

Vector3 AngularAllowed(Vector3 v, RigidbodyConstraints set) {
    return WithoutFrozen(v, set, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                         RigidbodyConstraints::FreezeRotationZ);
}

// The Bullet body exists from joining the world, before it is first built into it.
bool Joined(const BodyRecord* record) { return record != nullptr; }
// Stricter than Joined: velocities can be set on a body not yet in the world, but sleeping and
// waking require one that is.
bool Built(const BodyRecord* record) { return record != nullptr && record->inWorld; }

}  // namespace

void Rigidbody::mass(float value) {
    // Bullet takes a mass of zero to mean a static body, so zero or less becomes 1e-7 and the body
    // stays movable.
    mass_ = Mathf::Max(value, 1e-7f);
    SettingsChanged(false);
}

void Rigidbody::drag(float value) {
    drag_ = Mathf::Max(value, 0.0f);
    SettingsChanged(false);
}

void Rigidbody::angularDrag(float value) {
    angularDrag_ = Mathf::Max(value, 0.0f);
    SettingsChanged(false);
}

void Rigidbody::useGravity(bool value) {
    useGravity_ = value;
    SettingsChanged(false);
    // Bullet does not move sleeping bodies, so one at rest in mid-air would hang there after
    // gravity is turned on.
    WakeUp();
}

void Rigidbody::isKinematic(bool value) {
    // Runs before the flag is set and even if the body is already kinematic, so setting true again
    // still clears leftover motion and pending forces.
    if (value) StopMotion();
    if (isKinematic_ == value) return;
    isKinematic_ = value;
    SettingsChanged(true);
}

void Rigidbody::constraints(RigidbodyConstraints value) {
    constraints_ = value;
    // Writing each velocity back through its setter strips the newly frozen axes: (3, 0, 4) with X
    // frozen becomes (0, 0, 4).
    velocity(velocity());
    angularVelocity(angularVelocity());
    SettingsChanged(false);
}

void Rigidbody::freezeRotation(bool value) {
    // Only the rotation bits are replaced, so frozen positions survive.
    int rest = static_cast<int>(constraints_) & ~static_cast<int>(RigidbodyConstraints::FreezeRotation);
    int rotation = value ? static_cast<int>(RigidbodyConstraints::FreezeRotation) : 0;
    constraints(static_cast<RigidbodyConstraints>(rest | rotation));
}

void Rigidbody::collisionDetectionMode(CollisionDetectionMode value) {
    detection_ = value;
    SettingsChanged(false);
}

void Rigidbody::maxAngularVelocity(float value) {
    maxAngularVelocity_ = Mathf::Max(value, 0.0f);
    // Applies a lowered limit to the present spin at once, not just to later writes.
    angularVelocity(angularVelocity());
    SettingsChanged(false);
}

Vector3 Rigidbody::velocity() const {
    return Joined(record_) ? FromBullet(record_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::velocity(Vector3 value) {
    if (isKinematic_) return;
    velocity_ = LinearAllowed(value, constraints_);
    if (Joined(record_)) {
        record_->body->setLinearVelocity(ToBullet(velocity_));
        record_->body->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    return Joined(record_) ? FromBullet(record_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::angularVelocity(Vector3 value) {
    if (isKinematic_) return;
    // The limit comes before the frozen axes. With a limit of 7, (0, 6, 8) has length 10 and
    // shrinks to (0, 4.2, 5.6); freezing Z then leaves (0, 4.2, 0), where the other order would
    // leave 6 on Y.
    value = Vector3::ClampMagnitude(value, maxAngularVelocity_);
    angularVelocity_ = AngularAllowed(value, constraints_);
    if (Joined(record_)) {
        record_->body->setAngularVelocity(ToBullet(angularVelocity_));
        record_->body->activate(true);
    }
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    // Adds the spin's share at that point: turning at (0, 2, 0), a point 1 along X from the origin
    // gains (0, 0, -2).
    return velocity() + Vector3::Cross(angularVelocity(), worldPoint - position());
}

Vector3 Rigidbody::position() const { return transform().position(); }

void Rigidbody::position(Vector3 value) {
    transform().position(value);
    WakeUp();
}

Quaternion Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::rotation(Quaternion value) {
    transform().rotation(value);
    WakeUp();
}

void Rigidbody::MovePosition(Vector3 value) {
    // For a body that isn't kinematic this clears the flag, and the call is then the same as
    // setting the position.
    smoothMove_ = isKinematic_;
    position(value);
}

void Rigidbody::MoveRotation(Quaternion value) {
    smoothMove_ = isKinematic_;
    rotation(value);
}

bool Rigidbody::AcceptsForces() const {
    // Nothing steps while time stands still; what is pushed then must not pile up.
    return !isKinematic_ && Time::timeScale() > 0.0f;
}

void Rigidbody::AddLinear(Vector3 amount, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: pending_.force += amount; break;
        // Turned into a force with the mass at the time of the call: 3 on a mass of 2 adds 6, and
        // a later mass change does not alter that sum.
        case ForceMode::Acceleration: pending_.force += amount * mass_; break;
        case ForceMode::Impulse: pending_.impulse += amount; break;
        case ForceMode::VelocityChange: pending_.velocityChange += amount; break;
    }
    pending_.any = true;
    if (record_ != nullptr) record_->pending = true;
    WakeUp();
}

void Rigidbody::AddAngular(Vector3 amount, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: pending_.torque += amount; break;
        // Kept apart from torque, because the component holds no inertia to convert it with.
        case ForceMode::Acceleration: pending_.angularAcceleration += amount; break;
        case ForceMode::Impulse: pending_.angularImpulse += amount; break;
        case ForceMode::VelocityChange: pending_.angularVelocityChange += amount; break;
    }
    pending_.any = true;
    if (record_ != nullptr) record_->pending = true;
    WakeUp();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (AcceptsForces()) AddLinear(force, mode);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    // The local force is turned to world space now, so rotating the body before the step does not
    // redirect it.
    if (AcceptsForces()) AddLinear(rotation() * force, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 at, ForceMode mode) {
    if (!AcceptsForces()) return;
    AddLinear(force, mode);
    // The torque is the lever arm crossed with the force: an arm of (0, 0, 2) and a force of (3,
    // 0, 0) give (0, 6, 0). A force in line with the center adds none.
    AddAngular(Vector3::Cross(at - worldCenterOfMass(), force), mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (AcceptsForces()) AddAngular(torque, mode);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    if (AcceptsForces()) AddAngular(rotation() * torque, mode);
}

float Rigidbody::ClosestDistance(Vector3 point) const {
    // With no solid colliders to measure to, the center stands in for the surface.
    if (record_ == nullptr || record_->solids.empty()) return Vector3::Distance(point, worldCenterOfMass());
    float nearest = Mathf::Infinity;
    for (const ColliderRecord* solid : record_->solids)
        nearest = Mathf::Min(nearest, Vector3::Distance(point, solid->ClosestPoint(point)));
    return nearest;
}

void Rigidbody::AddExplosionForce(float force, Vector3 at, float radius, float upwardsModifier, ForceMode mode) {
    if (!AcceptsForces()) return;
    float scale = 1.0f;
    if (radius > 0.0f) {
        float distance = ClosestDistance(at);
        if (distance > radius) return;
        // Falls from full at the surface to nothing at the radius: distance 4 of radius 10 leaves
        // 0.6, so a force of 100 pushes with 60.
        scale = 1.0f - distance / radius;
    }
    // Only the direction uses the lowered source; the falloff above used the real point. A body 3
    // to the side at the same height, with a modifier of 4, is pushed along 0.6 sideways and 0.8
    // up.
    Vector3 source = at - Vector3{0.0f, upwardsModifier, 0.0f};
    Vector3 direction = (worldCenterOfMass() - source).normalized();
    // A source exactly at the center gives no direction, so the push goes straight up.
    if (direction.sqrMagnitude() == 0.0f) direction = Vector3::up();
    AddLinear(direction * (force * scale), mode);
}

void Rigidbody::StopMotion() {
    velocity_ = Vector3::zero();
    angularVelocity_ = Vector3::zero();
    // Pending forces must go too, or the next step would set the body moving again.
    pending_ = PendingMotion{};
    if (Joined(record_)) {
        record_->body->setLinearVelocity(btVector3(0, 0, 0));
        record_->body->setAngularVelocity(btVector3(0, 0, 0));
        record_->body->clearForces();
        record_->body->activate(true);
    }
}

bool Rigidbody::IsSleeping() const {
    return Built(record_) && record_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (Built(record_) && !isKinematic_) record_->body->activate(true);
}

void Rigidbody::Sleep() {
    if (!Built(record_) || isKinematic_) return;
    // Velocity is cleared first so that a later wake does not resume the old motion.
    record_->body->setLinearVelocity(btVector3(0, 0, 0));
    record_->body->setAngularVelocity(btVector3(0, 0, 0));
    record_->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::SettingsChanged(bool rebuild) {
    // Without a record there is nothing to notify, and the new value simply stays in its field.
    // Only a kinematic change asks for a rebuild.
    if (record_ != nullptr) record_->world->BodyChanged(*record_, rebuild);
}

void Rigidbody::OnEnable() {
    // Does nothing when no world is running; record_ then stays null and the later Leave is
    // skipped as well.
    PhysicsWorld::Join(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Leave(*this, record_);
}

}  // namespace engine
