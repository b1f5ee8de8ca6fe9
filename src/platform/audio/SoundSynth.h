#pragma once

#include "platform/audio/AudioClip.h"

namespace engine {

// The game's sounds, made in code since it ships no sound files. Each is made once and
// shared; the noise is seeded apart from the game's random numbers.
class SoundSynth {
public:
    static constexpr int kSampleRate = 22050;

    static AudioClipPtr Gunshot();
    static AudioClipPtr ReloadClick();
    static AudioClipPtr Hit();
    static AudioClipPtr Explosion();
    static AudioClipPtr UiTick();
};

}  // namespace engine
