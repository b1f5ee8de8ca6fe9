#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class Sniper_Weaponize;
class WeaponStatus;

// On the sniper rifle's animated part: the end of the bolt's cocking and each round of the
// round-by-round reload, both raised by the rifle's animations.
class Animator_Reloading_Manager : public engine::Behaviour {
public:
    engine::Handle<Sniper_Weaponize> reloadingNowDone;
    engine::Handle<WeaponStatus> sniperWeaponStatus;
    engine::Handle<engine::Animator> cockReloadBool;

    const engine::MethodTable& methods() const override;
    // A round goes into the chamber; a press made during the cocking is dropped.
    void CockDone();
    // One round from the reserve into the clip. The round that fills the clip, a reserve of 1 or
    // less, or a clip already full ends the reload.
    void ReloadOne();

private:
    void EndReload();
    void DropPendingPresses();
};
