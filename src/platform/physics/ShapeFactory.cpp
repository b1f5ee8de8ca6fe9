#include "platform/physics/ShapeFactory.h"

#include <algorithm>

namespace engine {

namespace {

// Bullet cannot do with shapes of no size at all.
constexpr float kThinnest = 1e-4f;
// Bullet keeps boxes a margin inside their faces; thin boxes get a thinner margin.
constexpr float kBoxMargin = 0.04f;

std::unique_ptr<btCollisionShape> MakeBox(Vector3 half) {
    btVector3 h(std::max(half.x, kThinnest), std::max(half.y, kThinnest), std::max(half.z, kThinnest));
    auto box = std::make_unique<btBoxShape>(h);
    box->setMargin(std::min(kBoxMargin, 0.2f * std::min({h.x(), h.y(), h.z()})));
    return box;
}

std::unique_ptr<btCollisionShape> MakeCapsule(float radius, float halfSegment, int axis) {
    float r = std::max(radius, kThinnest);
    float length = 2.0f * halfSegment;
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, length);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, length);
    return std::make_unique<btCapsuleShape>(r, length);
}

}  // namespace

std::unique_ptr<btCollisionShape> ShapeFactory::Make(const ColliderShape& shape) {
    switch (shape.kind) {
        case ColliderShape::Kind::Box: return MakeBox(shape.halfExtents);
        case ColliderShape::Kind::Sphere: return std::make_unique<btSphereShape>(std::max(shape.radius, kThinnest));
        case ColliderShape::Kind::Capsule: return MakeCapsule(shape.radius, shape.halfSegment, shape.axis);
    }
    return MakeBox(shape.halfExtents);
}

}  // namespace engine
