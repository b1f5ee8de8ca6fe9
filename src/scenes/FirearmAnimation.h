#pragma once

#include <string>

#include "platform/anim/AnimatorController.h"

// The animators of the weapons' moving parts. Each animates the weapon's model (its child
// "Model"), so the firearm itself stays free to move the weapon between rest and aim and to kick
// it back.
//   Magazine weapons: "Idle"; "ShootGun" (a short jump of the muzzle); the reload state ("Reload",
//   the M110's "Reload_M110"): the magazine drops and comes back ("PlayMagOut", "PlayMagIn"),
//   then "ReloadDone" refills the clip.
//   The sniper rifle: flags "Cock" and "Reloading"; "Cock" works the bolt ("ReloadRepetirBack",
//   "EjectNow", "ReloadRepetirForward") and ends with "CockDone"; "Reload" loops, one round per
//   pass ("ReloadOne"), while "Reloading" is set. Its reload puts no round in the chamber: the
//   first press after it works the bolt.
class FirearmAnimation {
public:
    static constexpr const char* kIdle = "Idle";
    static constexpr float kShootSeconds = 0.12f;
    // A magazine reload at speed 1, and where its events fall.
    static constexpr float kReloadSeconds = 1.2f;
    static constexpr float kMagOutAt = 0.25f;
    static constexpr float kMagInAt = 0.75f;
    static constexpr float kReloadDoneAt = 1.1f;
    // The sniper rifle's bolt and one round of its reload.
    static constexpr float kCockSeconds = 0.6f;
    static constexpr float kCockDoneAt = 0.55f;
    static constexpr float kRoundSeconds = 0.5f;
    static constexpr float kReloadOneAt = 0.45f;

    static engine::AnimatorControllerPtr Magazine(const std::string& reloadState);
    static engine::AnimatorControllerPtr Bolt();
    // The holder's sway while walking (flag "Sway").
    static engine::AnimatorControllerPtr Sway();
};
