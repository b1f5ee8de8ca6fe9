#pragma once

#include <array>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

// The four reload sounds a weapon's reload animation plays through its events, on the weapon's
// audio source: magazine out, magazine in, bolt back, bolt forward.
class ReloadSounds : public engine::Behaviour {
public:
    static constexpr int kMagOut = 0;
    static constexpr int kMagIn = 1;
    static constexpr int kRepetirBack = 2;
    static constexpr int kRepetirForward = 3;

    // Not used.
    bool reloadMagOut = false;
    bool reloadMagIn = false;
    bool reloadRepetirBack = false;
    bool reloadRepetirForward = false;
    bool played = false;

    std::array<engine::AudioClipPtr, 4> weaponSounds;
    engine::Handle<engine::AudioSource> weaponAudioSource;

    const engine::MethodTable& methods() const override;

    void PlayMagOut() { Play(kMagOut); }
    void PlayMagIn() { Play(kMagIn); }
    void ReloadRepetirBack() { Play(kRepetirBack); }
    void ReloadRepetirForward() { Play(kRepetirForward); }

protected:
    ReloadSounds() = default;

private:
    void Play(int sound);
};
