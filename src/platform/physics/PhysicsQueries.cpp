/*
 * Runs ray, sphere sweep and overlap queries on the Bullet world and translates the answers into
 * colliders. Bullet reports collision objects, and one object may stand for a body with several
 * colliders, so filtering happens twice: coarsely per broadphase proxy, then on the exact collider
 * found through the object's tag. Rays and sweeps gather Found records in callback objects, which
 * MakeHit turns into RaycastHit values. Overlaps start from CollidersInBox and are narrowed by
 * exact distance. Directions must arrive normalised, because distances are computed as fraction
 * times length.
 */
#include "platform/physics/PhysicsQueries.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {

// The fraction runs from 0 at the query's start to 1 at its end. Rays leave the point at zero, as
// their callers work it out from the fraction; sweeps fill it in.
struct Found {
    ColliderRecord* collider = nullptr;
    float fraction = 1.0f;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
};

// The index in the shape info lets the tag pick one collider out of several; -1 is passed when
// Bullet gives no shape info. Null means the object has no tag or no matching collider.
ColliderRecord* Resolve(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) {
    const ObjectTag* tag = ObjectTag::Of(object);
    return tag != nullptr ? tag->ColliderAt(info != nullptr ? info->m_triangleIndex : -1) : nullptr;
}

// Only the rotation is applied, since a normal is a direction and must not be shifted by the
// object's position.
btVector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorldSpace) {
    return (inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal).normalized();
}

// A point counts as contained when the closest point of the collider is the point itself, within
// 0.00001 units (1e-10 squared).
bool Contains(const ColliderRecord& collider, Vector3 point) {
    return (collider.ClosestPoint(point) - point).sqrMagnitude() < 1e-10f;
}

// A coarse test: a body passes if even one of its colliders is wanted, so addSingleResult must
// still check the collider actually hit.
bool Wanted(const QueryFilter& filter, const btBroadphaseProxy* proxy) {
    const ObjectTag* tag = ObjectTag::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return tag != nullptr && filter.AcceptsAny(*tag);
}

// Rays skip the colliders they start in. The nearest hit is kept, or every hit when
// a list is given.
class RayQuery : public btCollisionWorld::RayResultCallback {
public:
    RayQuery(Vector3 origin, QueryFilter filter, std::vector<Found>* all)
        : origin_(origin), filter_(filter), all_(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Wanted(filter_, proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        ColliderRecord* collider = Resolve(result.m_collisionObject, result.m_localShapeInfo);
        // Handing back the unchanged fraction tells Bullet to carry on as if this hit had not
        // happened, so a rejected collider doesn't hide one behind it.
        if (collider == nullptr || !filter_.Accepts(*collider) || Contains(*collider, origin_))
            return m_closestHitFraction;
        btVector3 normal = WorldNormal(result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace);
        Found hit{collider, result.m_hitFraction, normal, {}};
        // The base class's hasHit() depends on this field.
        m_collisionObject = result.m_collisionObject;
        if (all_ != nullptr) {
            all_->push_back(hit);
            // The fraction is not shortened here; otherwise Bullet would drop the hits beyond this
            // one.
            return m_closestHitFraction;
        }
        if (nearest.collider == nullptr || hit.fraction < nearest.fraction) nearest = hit;
        // Shortens the ray to this hit, so Bullet can skip whatever lies farther away.
        m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }

    Found nearest;

private:
    Vector3 origin_;
    QueryFilter filter_;
    std::vector<Found>* all_;
};

// Sweeps skip the colliders the sphere overlaps where it starts.
class SweepQuery : public btCollisionWorld::ConvexResultCallback {
public:
    SweepQuery(Vector3 origin, float radius, QueryFilter filter) : origin_(origin), radius_(radius), filter_(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Wanted(filter_, proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        ColliderRecord* collider = Resolve(result.m_hitCollisionObject, result.m_localShapeInfo);
        if (collider == nullptr || !filter_.Accepts(*collider)) return m_closestHitFraction;
        // Measured from the start of the sweep: with radius 1, a collider 0.8 from the origin is
        // skipped, while one at exactly 1 can still be reported.
        if (Vector3::Distance(collider->ClosestPoint(origin_), origin_) < radius_) return m_closestHitFraction;
        // On equal fractions the earlier hit stays; the first accepted one is taken whatever its
        // fraction.
        if (result.m_hitFraction >= m_closestHitFraction && best.collider != nullptr) return m_closestHitFraction;
        btVector3 normal = WorldNormal(result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorldSpace);
        // Despite its name, Bullet gives the hit point of a sweep in world space, so it needs no
        // transform.
        best = {collider, result.m_hitFraction, normal, result.m_hitPointLocal};
        m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }

    Found best;

private:
    Vector3 origin_;
    float radius_;
    QueryFilter filter_;
};

// Every collider whose bounds meet a box, from the broadphase.
class BoxQuery : public btBroadphaseAabbCallback {
public:
    BoxQuery(QueryFilter filter, std::vector<ColliderRecord*>& found) : found_(found), filter_(filter) {}

    bool process(const btBroadphaseProxy* proxy) override {
        const ObjectTag* tag = ObjectTag::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (tag == nullptr) return true;
        // A tag names either a single collider or a body, so without a collider the body must be
        // set. All its accepted colliders are taken, even those outside the box, and callers have
        // to narrow the list themselves.
        if (tag->collider != nullptr) Take(*tag->collider);
        else
            for (ColliderRecord* solid : tag->body->solids) Take(*solid);
        return true;
    }

private:
    void Take(ColliderRecord& collider) {
        if (filter_.Accepts(collider)) found_.push_back(&collider);
    }

    std::vector<ColliderRecord*>& found_;
    QueryFilter filter_;
};

// The point and distance are passed in because rays and sweeps derive them differently.
RaycastHit MakeHit(const Found& found, Vector3 point, float distance) {
    RaycastHit hit;
    hit.point = point;
    hit.normal = FromBullet(found.normal);
    hit.distance = distance;
    hit.collider = Handle<Collider>(found.collider->collider);
    hit.rigidbody = Handle<Rigidbody>(found.collider->collider->attachedRigidbody());
    return hit;
}

}  // namespace

bool QueryFilter::Accepts(const ColliderRecord& collider) const {
    // Solid colliders pass this test whatever the trigger choice; it only turns away triggers.
    if (collider.trigger && !triggers) return false;
    // The layer is read from the game object at query time. With the mask ~4, layer 2 has bit 4
    // and is refused, while layer 3 has bit 8 and passes.
    int layer = collider.collider->gameObject().layer();
    return (layerMask & LayerMask::Bit(layer)) != 0;
}

bool QueryFilter::AcceptsAny(const ObjectTag& tag) const {
    if (tag.collider != nullptr) return Accepts(*tag.collider);
    for (const ColliderRecord* solid : tag.body->solids)
        if (Accepts(*solid)) return true;
    return false;
}

bool PhysicsQueries::Raycast(PhysicsWorld& world, Vector3 origin, Vector3 direction, float distance,
                             QueryFilter filter, RaycastHit* hit) {
    RayQuery query(origin, filter, nullptr);
    world.bullet().rayTest(ToBullet(origin), ToBullet(origin + direction * distance), query);
    const Found& nearest = query.nearest;
    if (nearest.collider == nullptr) return false;
    // A null hit is for callers that only need yes or no.
    if (hit != nullptr) {
        // A fraction of 0.25 on a ray of 40 gives a distance of 10, which holds only because the
        // direction has length 1.
        float along = nearest.fraction * distance;
        *hit = MakeHit(nearest, origin + direction * along, along);
    }
    return true;
}

void PhysicsQueries::RaycastAll(PhysicsWorld& world, Vector3 origin, Vector3 direction, float distance,
                                QueryFilter filter, std::vector<RaycastHit>& hits) {
    std::vector<Found> found;
    RayQuery query(origin, filter, &found);
    world.bullet().rayTest(ToBullet(origin), ToBullet(origin + direction * distance), query);
    // Bullet reports hits in no useful order. The sort is stable, so equal fractions stay in the
    // order they were reported.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.fraction < b.fraction; });
    hits.clear();
    for (const Found& f : found) {
        float along = f.fraction * distance;
        hits.push_back(MakeHit(f, origin + direction * along, along));
    }
}

bool PhysicsQueries::SphereCast(PhysicsWorld& world, Vector3 origin, float radius, Vector3 direction, float distance,
                                QueryFilter filter, RaycastHit& hit) {
    btSphereShape sphere(radius);
    SweepQuery query(origin, radius, filter);
    btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
    btTransform to(btQuaternion::getIdentity(), ToBullet(origin + direction * distance));
    world.bullet().convexSweepTest(&sphere, from, to, query);
    if (query.best.collider == nullptr) return false;
    // The distance is how far the sphere's centre travels, not how far away the contact is: a
    // sphere of radius 1 sent straight at a wall 5 units ahead gives about 4.
    hit = MakeHit(query.best, FromBullet(query.best.point), query.best.fraction * distance);
    return true;
}

void PhysicsQueries::OverlapSphere(PhysicsWorld& world, Vector3 center, float radius, QueryFilter filter,
                                   std::vector<Handle<Collider>>& found) {
    // This list belongs to the world and is reused between queries, so the results are copied out
    // as handles before returning.
    std::vector<ColliderRecord*>& near = world.queryScratch();
    Vector3 reach{radius, radius, radius};
    CollidersInBox(world, center - reach, center + reach, filter, near);
    // The box reaches past the sphere: for radius 1 its corners are about 1.73 from the centre.
    // Comparing squares avoids a root, and a collider at exactly the radius stays.
    std::erase_if(near, [&](const ColliderRecord* c) { return (c->ClosestPoint(center) - center).sqrMagnitude() > radius * radius; });
    // Broadphase order says nothing to a caller, so sorting by the record's order gives a
    // repeatable result.
    std::sort(near.begin(), near.end(), [](const ColliderRecord* a, const ColliderRecord* b) { return a->order < b->order; });
    found.clear();
    for (ColliderRecord* c : near) found.emplace_back(c->collider);
}

void PhysicsQueries::CollidersInBox(PhysicsWorld& world, Vector3 boxMin, Vector3 boxMax, QueryFilter filter,
                                    std::vector<ColliderRecord*>& found) {
    // The callback only appends, so a reused list must be emptied here.
    found.clear();
    BoxQuery query(filter, found);
    // Compares bounds, not real shapes, so the result may include colliders that don't reach into
    // the box.
    world.bullet().getBroadphase()->aabbTest(ToBullet(boxMin), ToBullet(boxMax), query);
}

}  // namespace engine
