#include "platform/physics/PhysicsParticleProbe.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsQueries.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Wider than this along the sorting axis, a shape is tested by every segment.
constexpr float kLargeShape = 4.0f;

bool BoxesMeet(const btVector3& lowA, const btVector3& highA, const btVector3& lowB, const btVector3& highB) {
    for (int k = 0; k < 3; ++k)
        if (highA[k] < lowB[k] || highB[k] < lowA[k]) return false;
    return true;
}

// The Bullet object a collider's shape belongs to: its own, or its body's.
btCollisionObject* ObjectOf(const ColliderRecord& c) {
    if (c.object) return c.object.get();
    return c.body != nullptr ? c.body->body.get() : nullptr;
}

}  // namespace

void PhysicsParticleProbe::Gather(Vector3 boxMin, Vector3 boxMax, int layerMask) {
    small_.clear();
    large_.clear();
    widestSmall_ = 0.0f;
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world == nullptr) return;
    world->SyncForQueries();
    PhysicsQueries::CollidersInBox(*world, boxMin, boxMax, {layerMask, false}, near_);
    btVector3 low = ToBullet(boxMin);
    btVector3 high = ToBullet(boxMax);
    axis_ = (high - low).maxAxis();
    for (ColliderRecord* c : near_) {
        if (c->dirty || !c->bulletShape || ObjectOf(*c) == nullptr) continue;
        Shape shape{c, c->BuiltPose(), {}, {}};
        c->bulletShape->getAabb(shape.pose, shape.low, shape.high);
        // A body's bounds hold all its colliders; only the ones in the box are kept.
        if (!BoxesMeet(shape.low, shape.high, low, high)) continue;
        float width = shape.high[axis_] - shape.low[axis_];
        if (width > kLargeShape) {
            large_.push_back(shape);
            continue;
        }
        widestSmall_ = std::max(widestSmall_, width);
        small_.push_back(shape);
    }
    std::sort(small_.begin(), small_.end(), [this](const Shape& a, const Shape& b) { return a.low[axis_] < b.low[axis_]; });
}

bool PhysicsParticleProbe::SegmentHit(Vector3 from, Vector3 to, ParticleHit& hit) {
    btVector3 start = ToBullet(from);
    btVector3 end = ToBullet(to);
    btVector3 low = start;
    btVector3 high = start;
    low.setMin(end);
    high.setMax(end);
    btTransform fromPose(btQuaternion::getIdentity(), start);
    btTransform toPose(btQuaternion::getIdentity(), end);
    nearest_ = nullptr;
    for (const Shape& shape : large_) Test(shape, low, high, fromPose, toPose);
    // Small shapes that start more than the widest one's width before the segment end before it.
    float first = low[axis_] - widestSmall_;
    auto it = std::lower_bound(small_.begin(), small_.end(), first,
                               [this](const Shape& s, float value) { return s.low[axis_] < value; });
    for (; it != small_.end() && it->low[axis_] <= high[axis_]; ++it) Test(*it, low, high, fromPose, toPose);
    if (nearest_ == nullptr) return false;
    hit.object = &nearest_->collider->collider->gameObject();
    hit.point = FromBullet(point_);
    hit.normal = FromBullet(normal_.normalized());
    return true;
}

void PhysicsParticleProbe::Test(const Shape& shape, const btVector3& low, const btVector3& high,
                                const btTransform& from, const btTransform& to) {
    if (!BoxesMeet(low, high, shape.low, shape.high)) return;
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, ObjectOf(*shape.collider), shape.collider->bulletShape.get(), shape.pose,
                                    result);
    if (!result.hasHit() || (nearest_ != nullptr && result.m_closestHitFraction >= nearestFraction_)) return;
    nearest_ = &shape;
    nearestFraction_ = result.m_closestHitFraction;
    point_ = result.m_hitPointWorld;
    normal_ = result.m_hitNormalWorld;
}

}  // namespace engine
