#pragma once

#include "combat/ReloadSounds.h"

class WeaponStatus;

// On a weapon's animated part: the reload sounds, and the end of a magazine reload, whose last
// event refills the clip from the reserve.
class AnimatorWeaponizeManager : public ReloadSounds {
public:
    engine::Handle<WeaponStatus> weaponStatus;

    const engine::MethodTable& methods() const override;
    void ReloadDone();
};
