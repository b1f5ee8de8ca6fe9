/*
 * Samples a keyed vector curve by scanning for the first key at or after the asked time.
 */
#include "platform/anim/TransformTrack.h"

namespace engine {

Vector3 TransformTrack::Evaluate(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (time <= b.time) {
            float span = b.time - a.time;
            // Keys at 1 and 3 seconds asked at 1.5 give t = 0.25.
            float t = span > 0.0f ? (time - a.time) / span : 1.0f;
            return Vector3::LerpUnclamped(a.value, b.value, t);
        }
    }
    return keys.back().value;
}

}  // namespace engine
