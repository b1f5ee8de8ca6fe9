#pragma once

#include "combat/Firearm.h"
#include "combat/FirearmTable.h"
#include "data/Sniper_Data.h"

// The bolt-action sniper rifle: a shot empties the chamber, the next press works the bolt (the
// cocking animation, ended by its CockDone event), and an empty clip or the reload button starts
// the round-by-round reload, ended by the animation's ReloadOne events. Only the fire button
// fires it; its scope camera is on while aiming.
class Sniper_Weaponize : public Firearm {
public:
    static constexpr const char* kCockFlag = "Cock";
    static constexpr const char* kReloadingFlag = "Reloading";

    // A shot needs a round here as well as in the status's chamber; nothing changes it.
    int bulletsInChamber = 1;
    bool reloadingNow = false;
    bool cockingNow = false;

    Sniper_Weaponize() : Firearm(FirearmTable::kSniper, &FirearmRecord::Of<Sniper_Data>) {}

    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void LoadChamber();
    void StartReload();
    void StartCocking();
};
