/*
 * Finds where short segments hit solid colliders, for many segments against one gathered set of
 * shapes. Gather must run first: it takes the colliders near a box from the broadphase, stores
 * their poses and bounds, and splits them into a large list and a grid of small ones. SegmentHit
 * then walks the large list and the grid cells its segment covers, and passes each candidate to
 * Test, which keeps the nearest hit in member fields. The stored shapes hold raw record pointers
 * and the poses of gathering time, so Gather has to be repeated once colliders move or go away.
 */
#include "platform/physics/PhysicsParticleProbe.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsQueries.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Wider than this, a shape is tested by every segment rather than filed in the grid.
constexpr float kLargeShape = 4.0f;
// Keeps the cell size above zero when there are no small shapes or only tiny ones.
constexpr float kSmallestCell = 0.25f;
// Per axis, so the grid has at most 32 * 32 * 32 = 32768 cells.
constexpr int kMostCells = 32;

// Boxes that merely touch count as meeting: 0..1 and 1..2 share the point 1. A gap on one axis is
// enough to part them.
bool BoxesMeet(const btVector3& lowA, const btVector3& highA, const btVector3& lowB, const btVector3& highB) {
    for (int k = 0; k < 3; ++k)
        if (highA[k] < lowB[k] || highB[k] < lowA[k]) return false;
    return true;
}

// The Bullet object a collider's shape belongs to: its own, or its body's.
btCollisionObject* ObjectOf(const ColliderRecord& c) {
    // May be null when the collider has neither; Gather drops such records, so Test can use the
    // result directly.
    if (c.object) return c.object.get();
    return c.body != nullptr ? c.body->body.get() : nullptr;
}

}  // namespace

void PhysicsParticleProbe::Gather(Vector3 boxMin, Vector3 boxMax, int layerMask) {
    // Emptied before the world is looked up, so that without a world SegmentHit finds nothing
    // rather than old shapes.
    small_.clear();
    large_.clear();
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world == nullptr) return;
    world->SyncForQueries();
    // The false leaves triggers out: particles collide with solid colliders only.
    PhysicsQueries::CollidersInBox(*world, boxMin, boxMax, {layerMask, false}, near_);
    btVector3 low = ToBullet(boxMin);
    btVector3 high = ToBullet(boxMax);
    float widest = 0.0f;
    for (ColliderRecord* c : near_) {
        // Test dereferences the shape and its object unchecked, so records lacking either must not
        // get past here.
        if (c->dirty || !c->bulletShape || ObjectOf(*c) == nullptr) continue;
        Shape shape{c, c->BuiltPose(), {}, {}};
        c->bulletShape->getAabb(shape.pose, shape.low, shape.high);
        // A body's bounds hold all its colliders; only the ones in the box are kept.
        if (!BoxesMeet(shape.low, shape.high, low, high)) continue;
        btVector3 size = shape.high - shape.low;
        float width = size[size.maxAxis()];
        if (width > kLargeShape) {
            large_.push_back(shape);
            continue;
        }
        // Only small shapes count, so one wide floor can't inflate the cells.
        widest = std::max(widest, width);
        small_.push_back(shape);
    }
    FileSmallShapes(low, high, widest);
}

// Cells about as wide as the widest small shape, so each shape sits in a few of them.
void PhysicsParticleProbe::FileSmallShapes(const btVector3& low, const btVector3& high, float widest) {
    btVector3 extent = high - low;
    gridLow_ = low;
    // The last term enforces the cell limit: a box 64 long with shapes up to 1 wide gets cells of
    // 64 / 32 = 2. A 10 x 2 x 10 box with shapes up to 1.5 wide gets cells of 1.5, which makes 7 x
    // 2 x 7.
    cellSize_ = std::max({widest, kSmallestCell, extent[extent.maxAxis()] / static_cast<float>(kMostCells)});
    // At least one cell per axis, even where the box is flat.
    for (int k = 0; k < 3; ++k)
        cells_[k] = std::clamp(static_cast<int>(std::ceil(extent[k] / cellSize_)), 1, kMostCells);
    cellStart_.assign(static_cast<std::size_t>(cells_[0] * cells_[1] * cells_[2]) + 1, 0);
    auto forEachCell = [this](const Shape& shape, auto&& action) {
        int first[3];
        int last[3];
        CellRange(shape.low, shape.high, first, last);
        for (int x = first[0]; x <= last[0]; ++x)
            for (int y = first[1]; y <= last[1]; ++y)
                for (int z = first[2]; z <= last[2]; ++z) action((x * cells_[1] + y) * cells_[2] + z);
    };
    // A counting sort: entries are counted one slot late, then summed, so that cellStart_[c + 1]
    // becomes the end of cell c.
    for (const Shape& shape : small_) forEachCell(shape, [this](int cell) { ++cellStart_[cell + 1]; });
    for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    cellEntries_.resize(static_cast<std::size_t>(cellStart_.back()));
    // Each cell is filled from its end back, which leaves its start one place later.
    for (int i = static_cast<int>(small_.size()) - 1; i >= 0; --i)
        forEachCell(small_[i], [this, i](int cell) { cellEntries_[--cellStart_[cell + 1]] = i; });
    // Moves the starts back into place. With 2, 0 and 1 entries the sums are 0 2 2 3, filling
    // leaves 0 0 2 2, and shifting and restoring the last gives 0 2 2 3 again.
    for (std::size_t c = 0; c + 1 < cellStart_.size(); ++c) cellStart_[c] = cellStart_[c + 1];
    cellStart_.back() = static_cast<int>(cellEntries_.size());
}

void PhysicsParticleProbe::CellRange(const btVector3& low, const btVector3& high, int first[3], int last[3]) const {
    for (int k = 0; k < 3; ++k) {
        // Shapes may stick out of the box, so cells are clamped to the edge. Shapes and segments
        // are clamped alike, so two boxes that meet always share a cell.
        first[k] = std::clamp(static_cast<int>(std::floor((low[k] - gridLow_[k]) / cellSize_)), 0, cells_[k] - 1);
        last[k] = std::clamp(static_cast<int>(std::floor((high[k] - gridLow_[k]) / cellSize_)), 0, cells_[k] - 1);
    }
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
    // Resetting this alone is enough: Test ignores nearestFraction_ while there is no nearest
    // shape.
    nearest_ = nullptr;
    for (const Shape& shape : large_) Test(shape, low, high, fromPose, toPose);
    // Also keeps the loop away from a grid that was never built, or that belongs to an earlier
    // Gather.
    if (!small_.empty()) {
        // A new number per segment marks shapes already tested, since a shape can be filed in
        // several cells.
        ++segment_;
        int first[3];
        int last[3];
        CellRange(low, high, first, last);
        for (int x = first[0]; x <= last[0]; ++x) {
            for (int y = first[1]; y <= last[1]; ++y) {
                for (int z = first[2]; z <= last[2]; ++z) {
                    int cell = (x * cells_[1] + y) * cells_[2] + z;
                    for (int e = cellStart_[cell]; e < cellStart_[cell + 1]; ++e) {
                        Shape& shape = small_[static_cast<std::size_t>(cellEntries_[e])];
                        if (shape.lastSegment == segment_) continue;
                        shape.lastSegment = segment_;
                        Test(shape, low, high, fromPose, toPose);
                    }
                }
            }
        }
    }
    if (nearest_ == nullptr) return false;
    hit.object = &nearest_->collider->collider->gameObject();
    hit.point = FromBullet(point_);
    hit.normal = FromBullet(normal_.normalized());
    return true;
}

void PhysicsParticleProbe::Test(const Shape& shape, const btVector3& low, const btVector3& high,
                                const btTransform& from, const btTransform& to) {
    // The cheap bounds check comes first, as sharing a cell doesn't mean the boxes meet.
    if (!BoxesMeet(low, high, shape.low, shape.high)) return;
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    // The pose stored for this collider is used rather than the object's, which may be a body
    // carrying several colliders.
    btCollisionWorld::rayTestSingle(from, to, ObjectOf(*shape.collider), shape.collider->bulletShape.get(), shape.pose,
                                    result);
    // On equal fractions the shape tested first stays.
    if (!result.hasHit() || (nearest_ != nullptr && result.m_closestHitFraction >= nearestFraction_)) return;
    // The pointer leads into small_ or large_, which don't change size while a segment is tested.
    nearest_ = &shape;
    nearestFraction_ = result.m_closestHitFraction;
    point_ = result.m_hitPointWorld;
    normal_ = result.m_hitNormalWorld;
}

}  // namespace engine
