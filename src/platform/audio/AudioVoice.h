#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/math/Vector3.h"

namespace engine {

// One clip being played: what a backend is asked to sound.
struct AudioVoice {
    int id = 0;
    AudioClipPtr clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    // Where the source stood when it started, and how much that position matters (0 flat, 1 fully 3D).
    Vector3 position;
    float spatialBlend = 0.0f;
    // Seconds played so far.
    float time = 0.0f;
};

}  // namespace engine
