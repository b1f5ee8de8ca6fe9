#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

// Plays one clip once, at full volume, over whatever its source is already playing.
class PlayOneShoot : public engine::Behaviour {
public:
    engine::Handle<engine::AudioSource> speaker;
    engine::AudioClipPtr clipToPlay;
    std::vector<engine::AudioClipPtr> aditionalClips;
    // Play the main clip whenever the object is enabled / extra clip 0 whenever it is disabled.
    bool playOnEnable = false;
    bool playOnDisable = false;

    const engine::MethodTable& methods() const override;
    void OnEnable() override;
    void OnDisable() override;

    void PlayOneShootClip();
    void PlayOneShootClip(const engine::AudioClipPtr& clip);
    static void PlayOneShootClip(const engine::AudioClipPtr& clip, engine::AudioSource* speaker);
    void Additional_0_PlayOneShootClip();
    // Extra clip number `clip`; a number outside the clips plays nothing.
    void PlayOneShootClipNumberred(int clip);

private:
    bool warnedNoSpeaker_ = false;
};
