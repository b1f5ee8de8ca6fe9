#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine {

struct ObjectTag;

// Decides which pairs of Bullet objects are looked at closely: the layer matrix, no
// pair of two static things, nothing between a body and its own triggers.
class CollisionFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
    static bool PairWanted(const ObjectTag& a, const ObjectTag& b);
};

}  // namespace engine
