/*
 * Stores capsule dimensions in local units and derives the scaled shape on demand, with the
 * setters reporting each accepted change through ShapeChanged.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace engine {

void CapsuleCollider::center(Vector3 value) {
    center_ = value;
    ShapeChanged();
}

void CapsuleCollider::radius(float value) {
    radius_ = value;
    ShapeChanged();
}

void CapsuleCollider::height(float value) {
    height_ = value;
    ShapeChanged();
}

void CapsuleCollider::direction(int value) {
    // Shape uses the direction to index the scale, so a bad value is refused and the old one
    // stays.
    if (value < 0 || value > 2) {
        Log::Warning("CapsuleCollider direction must be 0, 1 or 2; kept " + std::to_string(direction_));
        return;
    }
    direction_ = value;
    ShapeChanged();
}

ColliderShape CapsuleCollider::Shape() const {
    Vector3 scale = transform().lossyScale();
    float along = Mathf::Abs(scale[direction_]);
    // The cross-section must stay round, so the larger of the two sideways scales applies to both.
    float across = 0.0f;
    for (int i = 0; i < 3; ++i)
        if (i != direction_) across = Mathf::Max(across, Mathf::Abs(scale[i]));
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.center = Vector3::Scale(center_, scale);
    shape.axis = direction_;
    // Radius 0.5 and height 2 along Y at scale (1, 2, 3) give radius 1.5 and half segment 2 - 1.5
    // = 0.5.
    shape.radius = Mathf::Abs(radius_) * across;
    // A capsule shorter than its two caps is a sphere.
    shape.halfSegment = Mathf::Max(0.0f, Mathf::Abs(height_) * along * 0.5f - shape.radius);
    return shape;
}

}  // namespace engine
