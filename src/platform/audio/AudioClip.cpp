/*
 * Builds immutable clips through Create, which repairs bad input instead of refusing it, so
 * playback code can rely on a positive rate and bounded samples.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>

#include "platform/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)) {}

AudioClipPtr AudioClip::Create(std::string name, int sampleRate, std::vector<float> samples) {
    if (sampleRate < 1) {
        Log::Warning("Audio clip " + name + ": sample rate below 1, taken as 44100");
        sampleRate = 44100;
    }
    for (float& s : samples) {
        // NaN fails both comparisons below and would slip through the clamp, so it is turned into
        // silence first.
        if (!std::isfinite(s)) s = 0.0f;
        s = s < -1.0f ? -1.0f : (s > 1.0f ? 1.0f : s);
    }
    return AudioClipPtr(new AudioClip(std::move(name), sampleRate, std::move(samples)));
}

}  // namespace engine
