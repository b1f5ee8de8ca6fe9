#pragma once

#include "platform/audio/AudioBackend.h"

namespace engine {

// Plays nothing: headless runs and tests.
class SilentAudioBackend : public AudioBackend {
public:
    void Start(const AudioVoice&) override {}
    void Stop(int) override {}
    void SetVolume(int, float) override {}
};

}  // namespace engine
