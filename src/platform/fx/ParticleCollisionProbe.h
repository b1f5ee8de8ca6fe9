#pragma once

#include "platform/math/Vector3.h"

namespace engine {

class GameObject;

// What a particle struck on its way this step.
struct ParticleHit {
    GameObject* object = nullptr;  // valid during the call only
    Vector3 point;
    Vector3 normal;
};

// How particles with collision find what they strike; physics provides it. A system asks
// once a step for the shapes within the box its particles sweep through (Gather), then
// tests each particle's segment against those few alone (SegmentHit), so a step costs one
// world query per system rather than one per particle.
class ParticleCollisionProbe {
public:
    virtual ~ParticleCollisionProbe() = default;
    // Takes the solid colliders on the layers of layerMask whose bounds meet the box.
    virtual void Gather(Vector3 boxMin, Vector3 boxMax, int layerMask) = 0;
    // The first gathered collider along the segment; false when none.
    virtual bool SegmentHit(Vector3 from, Vector3 to, ParticleHit& hit) = 0;
};

}  // namespace engine
