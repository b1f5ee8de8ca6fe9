#pragma once

#include "platform/math/Vector3.h"

namespace engine {

// An axis-aligned box given by its centre and half sizes.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    static Bounds FromMinMax(Vector3 lo, Vector3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
    bool Contains(Vector3 p) const {
        Vector3 d = p - center;
        return Mathf::Abs(d.x) <= extents.x && Mathf::Abs(d.y) <= extents.y && Mathf::Abs(d.z) <= extents.z;
    }
};

}  // namespace engine
