/*
 * Renders short effects into clips: a sliding tone mixed with noise goes through a low-pass filter
 * and then a decaying envelope. Each named sound is built on its first call and held in a function
 * static, so later calls return the same clip, while Synthesize renders a new one every time.
 */
#include "platform/audio/SoundSynth.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// A small generator of its own, so that making sounds never moves the game's random numbers.
class Noise {
public:
    // The seed must not be 0: shifts and xors keep a zero state at zero, and Next would return -1
    // forever.
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The low 24 bits divided by 2^23 give 0 to just under 2, shifted to -1 to just under 1.
        return static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0x800000) - 1.0f;
    }

private:
    std::uint32_t state_;
};

using Voice = SoundSynth::Voice;


AudioClipPtr Make(const char* name, const Voice& v, std::uint32_t seed) {
    Noise noise(seed);
    int count = static_cast<int>(v.seconds * SoundSynth::kSampleRate);
    std::vector<float> out(static_cast<std::size_t>(count));
    float phase = 0.0f, filtered = 0.0f;
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / SoundSynth::kSampleRate;
        float progress = t / v.seconds;
        float hz = v.toneHz + (v.toneEndHz - v.toneHz) * progress;
        // Summed step by step because the pitch slides; multiplying the current pitch by t would
        // bend the sweep away from the intended frequencies.
        phase += kTwoPi * hz / SoundSynth::kSampleRate;
        float raw = (1.0f - v.noise) * std::sin(phase) + v.noise * noise.Next();
        // Moves the output a fraction lowPass towards the raw value: 1 passes it unchanged, 0.15
        // smooths heavily.
        filtered += (raw - filtered) * v.lowPass;
        // A 2 ms rise from zero, about 44 samples, avoids a click at the start.
        float attack = t < 0.002f ? t / 0.002f : 1.0f;
        // The gunshot's decay of 14 over 0.35 seconds ends near e^-4.9, under 1% of full level, so
        // the cut-off is barely heard.
        out[static_cast<std::size_t>(i)] = 0.9f * filtered * attack * std::exp(-v.decay * t);
    }
    return AudioClip::Create(name, SoundSynth::kSampleRate, std::move(out));
}

}  // namespace

AudioClipPtr SoundSynth::Synthesize(const char* name, const Voice& voice, std::uint32_t seed) {
    return Make(name, voice, seed);
}

AudioClipPtr SoundSynth::Gunshot() {
    static const AudioClipPtr clip = Make("gunshot", {0.35f, 0.85f, 180.0f, 60.0f, 14.0f, 0.6f}, 0x6A09E667u);
    return clip;
}

AudioClipPtr SoundSynth::ReloadClick() {
    static const AudioClipPtr clip = Make("reload click", {0.08f, 0.5f, 2400.0f, 1800.0f, 60.0f, 0.9f}, 0xBB67AE85u);
    return clip;
}

AudioClipPtr SoundSynth::Hit() {
    static const AudioClipPtr clip = Make("hit", {0.15f, 0.6f, 220.0f, 110.0f, 30.0f, 0.35f}, 0x3C6EF372u);
    return clip;
}

AudioClipPtr SoundSynth::Explosion() {
    static const AudioClipPtr clip = Make("explosion", {1.4f, 0.95f, 70.0f, 30.0f, 3.0f, 0.15f}, 0xA54FF53Au);
    return clip;
}

AudioClipPtr SoundSynth::UiTick() {
    static const AudioClipPtr clip = Make("ui tick", {0.04f, 0.1f, 1500.0f, 1500.0f, 90.0f, 1.0f}, 0x510E527Fu);
    return clip;
}

}  // namespace engine
