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

// How particles with collision find what they strike; physics provides it.
class ParticleCollisionProbe {
public:
    virtual ~ParticleCollisionProbe() = default;
    // The first collider on the layers of layerMask along the segment; false when none.
    virtual bool SegmentHit(Vector3 from, Vector3 to, int layerMask, ParticleHit& hit) = 0;
};

}  // namespace engine
