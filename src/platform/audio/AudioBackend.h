#pragma once

#include "platform/audio/AudioVoice.h"

namespace engine {

// What makes the sound. The audio subsystem decides what plays and for how long; a backend
// only sounds it (the window's device) or stays silent (headless runs and tests). A voice
// that is not stopped ends by itself when its clip runs out (or never, when it loops).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Start(const AudioVoice& voice) = 0;
    virtual void Stop(int voiceId) = 0;
    virtual void SetVolume(int voiceId, float volume) = 0;
};

}  // namespace engine
