#pragma once

#include "combat/ReloadSounds.h"

// The reload sounds alone, for an animated weapon part whose animation ends no reload.
class AnimatorSoundManager : public ReloadSounds {
public:
    const engine::MethodTable& methods() const override;
    // An event some animations raise; it does nothing.
    virtual void PlaySounds() {}
};
