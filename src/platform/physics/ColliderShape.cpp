/*
 * Answers closest-point, size and volume questions for boxes, spheres and capsules in the shape's
 * own space, centred on the origin. A capsule is handled as a sphere slid along a segment, so it
 * shares the sphere's closest-point code.
 */
#include "platform/physics/ColliderShape.h"

#include <algorithm>

namespace engine {

namespace {

Vector3 ClosestOnSphere(Vector3 p, Vector3 centre, float radius) {
    Vector3 d = p - centre;
    float m = d.magnitude();
    // Inside points return unchanged, which also keeps a zero distance out of the division.
    if (m <= radius) return p;
    return centre + d * (radius / m);
}

}  // namespace

Vector3 ColliderShape::ClosestLocal(Vector3 p) const {
    switch (kind) {
        case Kind::Box:
            return {Mathf::Clamp(p.x, -halfExtents.x, halfExtents.x), Mathf::Clamp(p.y, -halfExtents.y, halfExtents.y),
                    Mathf::Clamp(p.z, -halfExtents.z, halfExtents.z)};
        case Kind::Sphere:
            return ClosestOnSphere(p, Vector3::zero(), radius);
        case Kind::Capsule: {
            Vector3 onSegment;
            // The other two coordinates stay zero, so this is the nearest point on the capsule's
            // core segment.
            onSegment[axis] = Mathf::Clamp(p[axis], -halfSegment, halfSegment);
            return ClosestOnSphere(p, onSegment, radius);
        }
    }
    return p;
}

float ColliderShape::SmallestHalfSize() const {
    switch (kind) {
        case Kind::Box: return std::min({halfExtents.x, halfExtents.y, halfExtents.z});
        case Kind::Sphere: return radius;
        // The half segment only adds length, so the radius is the smallest half size.
        case Kind::Capsule: return radius;
    }
    return radius;
}

float ColliderShape::Volume() const {
    constexpr float ball = 4.0f / 3.0f * Mathf::PI;
    switch (kind) {
        case Kind::Box: return 8.0f * halfExtents.x * halfExtents.y * halfExtents.z;
        case Kind::Sphere: return ball * radius * radius * radius;
        // The two caps form one ball, and the cylinder between them is twice the half segment
        // long.
        case Kind::Capsule: return ball * radius * radius * radius + Mathf::PI * radius * radius * 2.0f * halfSegment;
    }
    return 0.0f;
}

}  // namespace engine
