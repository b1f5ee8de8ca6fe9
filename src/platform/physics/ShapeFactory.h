#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "platform/physics/ColliderShape.h"

namespace engine {

// Bullet shapes for collider geometry, centred on the collider's centre.
class ShapeFactory {
public:
    static std::unique_ptr<btCollisionShape> Make(const ColliderShape& shape);
};

}  // namespace engine
