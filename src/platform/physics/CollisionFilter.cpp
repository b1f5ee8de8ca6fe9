/*
 * Screens pairs by layer bits and then by what the two sides are. ContactTracker calls PairWanted
 * again on the manifolds, so both stages share one rule.
 */
#include "platform/physics/CollisionFilter.h"

#include "platform/physics/PhysicsRecords.h"

namespace engine {

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    // Each side's group must be in the other's mask; one refusal is enough to drop the pair.
    if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0) return false;
    if ((proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) return false;
    const ObjectTag* a = ObjectTag::Of(static_cast<btCollisionObject*>(proxy0->m_clientObject));
    const ObjectTag* b = ObjectTag::Of(static_cast<btCollisionObject*>(proxy1->m_clientObject));
    // Objects without a tag are judged by their masks alone.
    if (a == nullptr || b == nullptr) return true;
    return PairWanted(*a, *b);
}

// Triggers need a body on one side; solid contacts need a body that forces move.
bool CollisionFilter::PairWanted(const ObjectTag& a, const ObjectTag& b) {
    BodyRecord* bodyA = a.OwnerBody();
    BodyRecord* bodyB = b.OwnerBody();
    if (bodyA != nullptr && bodyA == bodyB) return false;
    // Two bodies that are both not dynamic pass here if either shape is a trigger, but fail the
    // solid test below.
    if (a.IsTrigger() || b.IsTrigger()) return bodyA != nullptr || bodyB != nullptr;
    return (bodyA != nullptr && bodyA->Dynamic()) || (bodyB != nullptr && bodyB->Dynamic());
}

}  // namespace engine
