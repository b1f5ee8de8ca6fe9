/*
 * The voice list here, advanced by unscaled frame time, decides what counts as playing; the
 * backend only receives matching commands, tied to the list by voice id. Voices that run out are
 * removed in BeginFrame without a Stop, since a backend ends those by itself.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace engine {

// Starts with a silent backend, and SetBackend ignores null, so backend_ can be used unchecked.
AudioSystem::AudioSystem() : backend_(std::make_unique<SilentAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

AudioSystem* AudioSystem::Current() {
    return Runtime::Exists() ? Runtime::Current().GetSubsystem<AudioSystem>() : nullptr;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return;
    backend_ = std::move(backend);
    // Voices already under way carry their elapsed time, letting the new backend join them midway.
    for (const AudioVoice& v : voices_) backend_->Start(v);
}

void AudioSystem::BeginFrame() {
    float elapsed = Time::unscaledDeltaTime();
    // Counts clip seconds, not real ones: at pitch 2 a 3-second clip is gone after 1.5 seconds.
    for (AudioVoice& v : voices_) v.time += elapsed * v.pitch;
    std::erase_if(voices_, [](const AudioVoice& v) { return !v.loop && v.time >= v.clip->length(); });
}

int AudioSystem::StartVoice(AudioVoice voice) {
    // Returns 0 when there is nothing to sound, the id IsPlaying treats as no voice.
    if (!voice.clip || voice.clip->samples() == 0) return 0;
    voice.id = ++nextId_;
    voice.time = 0.0f;
    if (voice.pitch <= 0.0f) voice.pitch = 1.0f;
    voices_.push_back(voice);
    backend_->Start(voice);
    return voice.id;
}

void AudioSystem::StopVoice(int id) {
    auto before = voices_.size();
    std::erase_if(voices_, [id](const AudioVoice& v) { return v.id == id; });
    if (voices_.size() != before) backend_->Stop(id);
}

void AudioSystem::SetVolume(int id, float volume) {
    for (AudioVoice& v : voices_) {
        if (v.id == id && v.volume != volume) {
            v.volume = volume;
            backend_->SetVolume(id, volume);
        }
    }
}

const AudioVoice* AudioSystem::Find(int id) const {
    for (const AudioVoice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

bool AudioSystem::IsPlaying(int id) const { return id != 0 && Find(id) != nullptr; }

float AudioSystem::VoiceTime(int id) const {
    const AudioVoice* v = Find(id);
    return v != nullptr ? v->time : 0.0f;
}

}  // namespace engine
