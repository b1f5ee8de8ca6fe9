/*
 * Turns an unscaled centre and radius into a world-scaled sphere description; both setters store
 * the value and then report the change through ShapeChanged.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/core/Transform.h"

namespace engine {

void SphereCollider::center(Vector3 value) {
    center_ = value;
    ShapeChanged();
}

void SphereCollider::radius(float value) {
    radius_ = value;
    ShapeChanged();
}

ColliderShape SphereCollider::Shape() const {
    Vector3 scale = transform().lossyScale();
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = Vector3::Scale(center_, scale);
    // A sphere stays round: the largest scale wins.
    float largest = Mathf::Max(Mathf::Abs(scale.x), Mathf::Max(Mathf::Abs(scale.y), Mathf::Abs(scale.z)));
    // Radius 0.5 under scale (1, -3, 2) gives 0.5 * 3 = 1.5; the absolute values keep the result
    // from going negative.
    shape.radius = Mathf::Abs(radius_) * largest;
    return shape;
}

}  // namespace engine
