/*
 * Keeps the box in local units and scales it by the transform when Shape is called; the setters
 * store first, then announce the change.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Transform.h"

namespace engine {

void BoxCollider::center(Vector3 value) {
    center_ = value;
    ShapeChanged();
}

void BoxCollider::size(Vector3 value) {
    size_ = value;
    ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
    Vector3 scale = transform().lossyScale();
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = Vector3::Scale(center_, scale);
    Vector3 half = Vector3::Scale(size_, scale) * 0.5f;
    // A mirrored scale is negative, and negative extents would invert the clamp ranges in
    // ClosestLocal.
    shape.halfExtents = {Mathf::Abs(half.x), Mathf::Abs(half.y), Mathf::Abs(half.z)};
    return shape;
}

}  // namespace engine
