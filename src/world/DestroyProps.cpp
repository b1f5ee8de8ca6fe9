/*
 * Makes a zombie's path finder batter props and slip around them. Collision events strike the prop
 * and start a 20 s side-step, which Update turns into a sideways force each frame until the time
 * runs out or a trigger is left. The same Update checks the height and removes the zombie when it
 * has been flung up.
 */
#include "world/DestroyProps.h"

#include <vector>

#include "combat/PropHealthScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

void DestroyProps::Awake() {
    pathFinderRigid = GetComponent<engine::Rigidbody>();
    leftTRightF = true;
}

// Searching from the root finds the health even when the collider struck sits on another branch of
// the prop.
PropHealthScript* DestroyProps::PropOf(const engine::Collision& collision) {
    engine::Transform* struck = collision.collider ? &collision.collider->transform() : nullptr;
    if (struck == nullptr) return nullptr;
    return struck->root()->gameObject().GetComponentInChildren<PropHealthScript>();
}

// The first touch strikes at once and does not move nextHit, so OnCollisionStay may strike again
// right after it. Touching a prop again restarts the 20 s.
void DestroyProps::OnCollisionEnter(const engine::Collision& collision) {
    PropHealthScript* prop = PropOf(collision);
    if (prop == nullptr) return;
    avoidProp = true;
    forceTImer = engine::Time::time() + kSecondsAvoiding;
    // A new prop makes the zombie try the other side; the same prop, the same side.
    const int root = collision.collider->transform().root()->gameObject().GetInstanceID();
    // leftTRightF starts true and instanceID 0, so a first prop with a nonzero id flips it to
    // false and sends the zombie right; the next different prop sends it left.
    if (root != instanceID) {
        leftTRightF = !leftTRightF;
        instanceID = root;
    }
    prop->DamageProp(kFirstBlow);
}

// Any contact uses up the wait, the floor's too: at most one blow every 2 s.
void DestroyProps::OnCollisionStay(const engine::Collision& collision) {
    if (engine::Time::time() <= nextHit) return;
    nextHit = engine::Time::time() + kSecondsBetweenHits;
    if (PropHealthScript* prop = PropOf(collision)) prop->DamageProp(damageToProp);
}

void DestroyProps::OnTriggerExit(engine::Collider&) {
    forceTImer = 0.0f;
    avoidProp = false;
}

void DestroyProps::Update() {
    if (avoidProp) SideStep();
    RemoveIfFlung();
}

// Along world x: the fields are laid out so that zombies come along z.
void DestroyProps::SideStep() {
    if (forceTImer <= engine::Time::time()) {
        avoidProp = false;
        return;
    }
    forceDIrection = SideStepDirection();
    if (pathFinderRigid) pathFinderRigid->AddForce(forceDIrection * force);
}

engine::Vector3 DestroyProps::SideStepDirection() const {
    if (!avoidProp) return engine::Vector3::zero();
    return leftTRightF ? engine::Vector3::left() : engine::Vector3::right();
}

void DestroyProps::RemoveIfFlung() {
    if (transform().position().y <= kRemovalHeight) return;
    engine::Transform* parent = transform().parent();
    engine::Transform* zombie = parent ? parent->root() : transform().root();
    engine::Object::Destroy(&zombie->gameObject());
}

void DestroyProps::RigidBodySleep() {
    std::vector<engine::Rigidbody*> bodies;
    gameObject().GetComponentsInChildren<engine::Rigidbody>(bodies);
    for (engine::Rigidbody* body : bodies) body->Sleep();
}

const engine::MethodTable& DestroyProps::methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<DestroyProps>(
        {{"RigidBodySleep", &DestroyProps::RigidBodySleep}});
    return table;
}
