#pragma once

#include <vector>

#include "platform/audio/AudioVoice.h"

namespace engine {

// Adds the playing voices into a device's buffer: each clip resampled to the device's rate
// (and its pitch), scaled by its volume, the sum held within -1..1.
class AudioMixer {
public:
    void Start(const AudioVoice& voice);
    void Stop(int voiceId);
    void SetVolume(int voiceId, float volume);
    // Fills `frames` frames of interleaved channels; voices whose clip ran out are dropped.
    void Mix(float* out, int frames, int channels, int deviceRate);
    int voiceCount() const { return static_cast<int>(voices_.size()); }

private:
    struct Playing {
        int id = 0;
        AudioClipPtr clip;
        double cursor = 0.0;  // in clip samples
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
    };
    // One voice into the buffer; false once it has ended.
    static bool MixVoice(Playing& voice, float* out, int frames, int channels, int deviceRate);

    std::vector<Playing> voices_;
};

}  // namespace engine
