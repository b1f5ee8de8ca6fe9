#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "platform/fx/ParticleCollisionProbe.h"

namespace engine {

struct ColliderRecord;

// Particle collision against the running scene's solid colliders: one broadphase query
// for a system's box, then each particle's segment is tested against the shapes found.
// The small shapes are filed in a grid of cells over the box, so a segment looks only at
// those in the cells it reaches; the few large ones (floors, walls) it always tests.
class PhysicsParticleProbe : public ParticleCollisionProbe {
public:
    void Gather(Vector3 boxMin, Vector3 boxMax, int layerMask) override;
    bool SegmentHit(Vector3 from, Vector3 to, ParticleHit& hit) override;

private:
    struct Shape {
        ColliderRecord* collider = nullptr;
        btTransform pose;
        btVector3 low;
        btVector3 high;
        int lastSegment = -1;  // the segment that tested it last, to test it once per segment
    };

    void FileSmallShapes(const btVector3& low, const btVector3& high, float widest);
    // The cells a box covers, clamped to the grid, on each axis.
    void CellRange(const btVector3& low, const btVector3& high, int first[3], int last[3]) const;
    void Test(const Shape& shape, const btVector3& low, const btVector3& high, const btTransform& from,
              const btTransform& to);

    std::vector<ColliderRecord*> near_;
    std::vector<Shape> small_;
    std::vector<Shape> large_;
    // The grid: cell c holds small_ indices cellEntries_[cellStart_[c] .. cellStart_[c + 1]).
    btVector3 gridLow_{0, 0, 0};
    float cellSize_ = 1.0f;
    int cells_[3] = {1, 1, 1};
    std::vector<int> cellStart_;
    std::vector<int> cellEntries_;
    int segment_ = 0;
    // The nearest hit of the segment being tested.
    const Shape* nearest_ = nullptr;
    float nearestFraction_ = 1.0f;
    btVector3 point_{0, 0, 0};
    btVector3 normal_{0, 1, 0};
};

}  // namespace engine
