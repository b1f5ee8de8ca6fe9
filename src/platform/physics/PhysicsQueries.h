#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class Collider;
class PhysicsWorld;
struct ColliderRecord;
struct ObjectTag;

// Which colliders a query may report.
struct QueryFilter {
    int layerMask = ~0;
    bool triggers = true;

    bool Accepts(const ColliderRecord& collider) const;
    // Whether any collider behind a Bullet object may be reported.
    bool AcceptsAny(const ObjectTag& tag) const;
};

// Ray casts, sphere sweeps and overlaps against one synced world. Directions are unit
// vectors and distances finite.
class PhysicsQueries {
public:
    static bool Raycast(PhysicsWorld& world, Vector3 origin, Vector3 direction, float distance, QueryFilter filter,
                        RaycastHit* hit);
    static void RaycastAll(PhysicsWorld& world, Vector3 origin, Vector3 direction, float distance, QueryFilter filter,
                           std::vector<RaycastHit>& hits);
    static bool SphereCast(PhysicsWorld& world, Vector3 origin, float radius, Vector3 direction, float distance,
                           QueryFilter filter, RaycastHit& hit);
    static void OverlapSphere(PhysicsWorld& world, Vector3 center, float radius, QueryFilter filter,
                              std::vector<Handle<Collider>>& found);
    // The colliders whose bounds in the broadphase meet the box (a body's colliders come
    // with its bounds); found is cleared first.
    static void CollidersInBox(PhysicsWorld& world, Vector3 boxMin, Vector3 boxMax, QueryFilter filter,
                               std::vector<ColliderRecord*>& found);
};

}  // namespace engine
