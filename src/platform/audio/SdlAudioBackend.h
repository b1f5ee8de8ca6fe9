#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioMixer.h"

namespace engine {

// Sounds the voices through SDL2's default audio device, mixed on SDL's audio thread.
class SdlAudioBackend : public AudioBackend {
public:
    // Null (with a warning in the log) when there is no sound device; the game plays silent.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void Start(const AudioVoice& voice) override;
    void Stop(int voiceId) override;
    void SetVolume(int voiceId, float volume) override;

    int deviceRate() const { return rate_; }
    int channels() const { return channels_; }

private:
    SdlAudioBackend() = default;
    static void Fill(void* self, unsigned char* stream, int bytes);

    unsigned int device_ = 0;
    int rate_ = 0;
    int channels_ = 0;
    AudioMixer mixer_;
};

}  // namespace engine
