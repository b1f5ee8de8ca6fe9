/*
 * Each voice holds a fractional position in its clip. Mix clears the buffer, has MixVoice add each
 * voice to it, drops those that ended and clamps the sum. Nothing here locks, so a caller using
 * several threads must keep Start, Stop and SetVolume from overlapping Mix.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cstring>

#include "platform/audio/AudioClip.h"

namespace engine {

void AudioMixer::Start(const AudioVoice& voice) {
    if (!voice.clip || voice.clip->samples() == 0) return;
    Playing p;
    p.id = voice.id;
    p.clip = voice.clip;
    // A voice handed over while playing picks up where it is.
    p.cursor = static_cast<double>(voice.time) * voice.clip->frequency();
    p.volume = voice.volume;
    // The position has to move forward for a clip to reach its end, so zero or negative pitch
    // becomes 1.
    p.pitch = voice.pitch > 0.0f ? voice.pitch : 1.0f;
    p.loop = voice.loop;
    voices_.push_back(std::move(p));
}

void AudioMixer::Stop(int voiceId) {
    std::erase_if(voices_, [voiceId](const Playing& p) { return p.id == voiceId; });
}

void AudioMixer::SetVolume(int voiceId, float volume) {
    for (Playing& p : voices_)
        if (p.id == voiceId) p.volume = volume;
}

void AudioMixer::Mix(float* out, int frames, int channels, int deviceRate) {
    std::memset(out, 0, sizeof(float) * static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    if (deviceRate <= 0 || channels <= 0) return;
    std::erase_if(voices_, [&](Playing& p) { return !MixVoice(p, out, frames, channels, deviceRate); });
    const std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
    for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

bool AudioMixer::MixVoice(Playing& voice, float* out, int frames, int channels, int deviceRate) {
    const std::vector<float>& data = voice.clip->data();
    const double length = static_cast<double>(data.size());
    // A 22050 Hz clip on a 44100 Hz device at pitch 1 advances 0.5 samples per frame.
    const double step = static_cast<double>(voice.clip->frequency()) / deviceRate * voice.pitch;
    const float volume = std::clamp(voice.volume, 0.0f, 1.0f);
    for (int f = 0; f < frames; ++f) {
        if (voice.cursor >= length) {
            if (!voice.loop) return false;
            // Takes off whole passes and keeps the remainder, so the loop stays in time: position
            // 250 in a 100-sample clip becomes 50.
            voice.cursor -= length * static_cast<double>(static_cast<long long>(voice.cursor / length));
        }
        const auto index = static_cast<std::size_t>(voice.cursor);
        const float frac = static_cast<float>(voice.cursor - static_cast<double>(index));
        // After the last sample a loop blends into its first one, while a single pass blends
        // towards silence.
        const float next = index + 1 < data.size() ? data[index + 1] : (voice.loop ? data[0] : 0.0f);
        const float sample = (data[index] + (next - data[index]) * frac) * volume;
        for (int c = 0; c < channels; ++c) out[f * channels + c] += sample;
        voice.cursor += step;
    }
    // Also catches a clip that ends exactly with this buffer, so it is dropped now, not at the
    // next Mix.
    return voice.loop || voice.cursor < length;
}

}  // namespace engine
