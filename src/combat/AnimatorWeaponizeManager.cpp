/*
 * Makes ReloadDone callable by name ahead of the chained ReloadSounds table; the call goes on to
 * the weapon's status, or nowhere without one.
 */
#include "combat/AnimatorWeaponizeManager.h"

#include "combat/WeaponStatus.h"

const engine::MethodTable& AnimatorWeaponizeManager::methods() const {
    static const auto table = engine::MethodTable::Of<AnimatorWeaponizeManager>(
        {{"ReloadDone", &AnimatorWeaponizeManager::ReloadDone}}, &ReloadSounds::methods());
    return table;
}

void AnimatorWeaponizeManager::ReloadDone() {
    if (WeaponStatus* status = weaponStatus.get()) status->Reloaded();
}
