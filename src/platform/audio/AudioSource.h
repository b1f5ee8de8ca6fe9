#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace engine {

// Plays sounds from its object. Its own clip (Play) stops when the source is disabled or
// destroyed; one-shots play to their end over whatever else is playing, even when the
// source's object is disabled or destroyed meanwhile (a death cry outlives the zombie).
class AudioSource : public Component {
public:
    const AudioClipPtr& clip() const { return clip_; }
    void clip(AudioClipPtr value) { clip_ = std::move(value); }
    float volume() const { return volume_; }
    // Clamped to 0..1; follows into the clip that is playing.
    void volume(float value);
    bool mute() const { return mute_; }
    void mute(bool value);

    float pitch = 1.0f;
    bool loop = false;
    // Play the clip whenever the source is enabled.
    bool playOnAwake = false;
    float spatialBlend = 0.0f;

    // Starts the clip from its beginning (restarts it when playing); a disabled source
    // does not play (a warning).
    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;

    // The clip once, at volume × volumeScale, alongside anything else.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
    // A clip once at a point in the world, from no source at all.
    static void PlayClipAtPoint(const AudioClipPtr& clip, Vector3 position, float volume = 1.0f);

    void OnEnable() override;
    void OnDisable() override;

private:
    float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }

    AudioClipPtr clip_;
    float volume_ = 1.0f;
    bool mute_ = false;
    int playing_ = 0;
};

}  // namespace engine
