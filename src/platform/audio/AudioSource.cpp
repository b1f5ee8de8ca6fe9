/*
 * Turns a source's settings into voices run by the audio subsystem. Only the voice of the source's
 * own clip is remembered, in playing_; one-shots keep no id, so Stop, volume and mute do not reach
 * them. The id may outlast its voice, in which case the subsystem finds nothing and the calls have
 * no effect. Without a subsystem, sounds are dropped.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace engine {

namespace {

AudioSystem* System() {
    AudioSystem* system = AudioSystem::Current();
    // Static, so the warning appears once for all sources together and not at each sound.
    static bool warned = false;
    if (system == nullptr && !warned) {
        warned = true;
        Log::Warning("No audio subsystem installed: sounds are dropped");
    }
    return system;
}

}  // namespace

void AudioSource::volume(float value) {
    volume_ = Mathf::Clamp01(value);
    // While muted the effective volume stays 0; the new value is stored and is heard after
    // unmuting.
    if (AudioSystem* system = AudioSystem::Current()) system->SetVolume(playing_, EffectiveVolume());
}

void AudioSource::mute(bool value) {
    mute_ = value;
    if (AudioSystem* system = AudioSystem::Current()) system->SetVolume(playing_, EffectiveVolume());
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source on " + gameObject().name());
        return;
    }
    if (!clip_) return;
    AudioSystem* system = System();
    if (system == nullptr) return;
    // playing_ holds a single id, so the old voice must end before it is overwritten, or nothing
    // here could stop it any more.
    system->StopVoice(playing_);
    playing_ = system->StartVoice({0, clip_, EffectiveVolume(), pitch, loop, transform().position(), spatialBlend, 0.0f});
}

void AudioSource::Stop() {
    if (AudioSystem* system = AudioSystem::Current()) system->StopVoice(playing_);
    playing_ = 0;
}

bool AudioSource::isPlaying() const {
    AudioSystem* system = AudioSystem::Current();
    return system != nullptr && system->IsPlaying(playing_);
}

float AudioSource::time() const {
    AudioSystem* system = AudioSystem::Current();
    return system != nullptr ? system->VoiceTime(playing_) : 0.0f;
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning("PlayOneShot on " + gameObject().name() + " was given no clip");
        return;
    }
    // The scale has no upper limit: volume 0.5 with scale 3 asks for 1.5. Pitch, position and mute
    // are taken as they are now and do not follow the source later.
    if (AudioSystem* system = System())
        system->StartVoice({0, oneShot, EffectiveVolume() * Mathf::Max(0.0f, volumeScale), pitch, false,
                            transform().position(), spatialBlend, 0.0f});
}

void AudioSource::PlayClipAtPoint(const AudioClipPtr& clip, Vector3 position, float volume) {
    if (!clip) return;
    if (AudioSystem* system = System()) system->StartVoice({0, clip, Mathf::Clamp01(volume), 1.0f, false, position, 1.0f, 0.0f});
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
