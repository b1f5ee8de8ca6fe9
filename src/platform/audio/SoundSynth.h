#pragma once

#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace engine {

// The game's sounds, made in code since it ships no sound files. Each is made once and
// shared; the noise is seeded apart from the game's random numbers.
class SoundSynth {
public:
    static constexpr int kSampleRate = 22050;

    // One synthesized sound: a tone sliding between two pitches mixed with noise, under a falling
    // envelope and a low-pass filter.
    struct Voice {
        float seconds;
        float noise;      // share of noise
        float toneHz;     // start pitch of the tone
        float toneEndHz;  // end pitch
        float decay;      // envelope falls by e every 1/decay seconds
        float lowPass;    // 0..1, higher keeps more high end
    };
    // A new clip of that voice; the same seed gives the same sound.
    static AudioClipPtr Synthesize(const char* name, const Voice& voice, std::uint32_t seed);

    static AudioClipPtr Gunshot();
    static AudioClipPtr ReloadClick();
    static AudioClipPtr Hit();
    static AudioClipPtr Explosion();
    static AudioClipPtr UiTick();
};

}  // namespace engine
