#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioVoice.h"
#include "platform/core/Subsystem.h"

namespace engine {

// Keeps what is playing: every voice runs in real time (the pause does not stop sound) until
// its clip ends, it is stopped, or, for a source's own clip, the source is disabled. The
// backend is told to start and stop each voice.
class AudioSystem : public Subsystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    void BeginFrame() override;

    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    // Returns the voice's id (never 0).
    int StartVoice(AudioVoice voice);
    void StopVoice(int id);
    void SetVolume(int id, float volume);
    bool IsPlaying(int id) const;
    // Seconds the voice has played; 0 for a voice that is not playing.
    float VoiceTime(int id) const;
    const std::vector<AudioVoice>& voices() const { return voices_; }

    static AudioSystem* Current();

private:
    const AudioVoice* Find(int id) const;

    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioVoice> voices_;
    int nextId_ = 0;
};

}  // namespace engine
