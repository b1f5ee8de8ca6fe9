#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector3.h"

namespace engine {

// A keyed local position, rotation (Euler degrees) or scale of the animated object or of a
// child found by its path ("" for the object itself).
struct TransformTrack {
    enum class Property { LocalPosition, LocalEulerAngles, LocalScale };
    struct Key {
        float time = 0.0f;
        Vector3 value;
    };
    std::string path;
    Property property = Property::LocalPosition;
    std::vector<Key> keys;  // by time

    // The value at that time, linear between keys, held beyond the ends.
    Vector3 Evaluate(float time) const;
};

}  // namespace engine
