#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/TransformTrack.h"

namespace engine {

// A method called by name, on every behaviour of the animated object, when playback passes
// its time (seconds from the clip's start).
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
};

// A span of animation: its length, whether it loops, its events and the transform values it
// drives.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<TransformTrack> tracks;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
