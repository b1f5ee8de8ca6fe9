#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

// A collider's geometry with its object's scale applied, in plain terms.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    // Offset of the shape from its object's origin, scaled, along the object's own axes.
    Vector3 center;
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};
    float radius = 0.5f;
    // Capsule: half the distance between the centres of its two caps.
    float halfSegment = 0.0f;
    // Capsule: the axis it lies along, 0 X, 1 Y, 2 Z.
    int axis = 1;

    // The point of the shape nearest to p, both relative to the shape's centre
    // along the object's axes; p itself when it lies inside.
    Vector3 ClosestLocal(Vector3 p) const;
    // Half the thinnest dimension, which sizes continuous collision sweeps.
    float SmallestHalfSize() const;
    float Volume() const;
};

// Where a shape sits in the world: its object's rotation, and its centre.
struct ShapePose {
    Vector3 position;
    Quaternion rotation;

    Vector3 ToLocal(Vector3 world) const { return Quaternion::Inverse(rotation) * (world - position); }
    Vector3 ToWorld(Vector3 local) const { return position + rotation * local; }
};

}  // namespace engine
