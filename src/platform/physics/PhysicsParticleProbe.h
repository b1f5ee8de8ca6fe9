#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "platform/fx/ParticleCollisionProbe.h"

namespace engine {

struct ColliderRecord;

// Particle collision against the running scene's solid colliders: one broadphase query
// for a system's box, then each particle's segment is tested against the shapes found.
// The small shapes are sorted along the box's longest axis, so a segment looks only at
// those whose span on that axis it reaches; the few large ones (floors, walls) it
// always tests.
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
    };

    void Test(const Shape& shape, const btVector3& low, const btVector3& high, const btTransform& from,
              const btTransform& to);

    std::vector<ColliderRecord*> near_;
    std::vector<Shape> small_;
    std::vector<Shape> large_;
    int axis_ = 0;
    float widestSmall_ = 0.0f;
    // The nearest hit of the segment being tested.
    const Shape* nearest_ = nullptr;
    float nearestFraction_ = 1.0f;
    btVector3 point_{0, 0, 0};
    btVector3 normal_{0, 1, 0};
};

}  // namespace engine
