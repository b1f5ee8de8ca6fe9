/*
 * Drives a bolt-action rifle frame by frame. Update handles bolt work first, then a reload, then a
 * press of the fire button, and a frame that ends in one of the first two skips aiming and
 * positioning. The two flags reloadingNow and cockingNow hold the rifle back until they are
 * cleared, which LoadChamber does on enable and at start.
 */
#include "combat/Sniper_Weaponize.h"

#include "combat/ShootButtonManager.h"
#include "combat/WeaponStatus.h"

namespace {
const std::string kCock = Sniper_Weaponize::kCockFlag;
const std::string kReloading = Sniper_Weaponize::kReloadingFlag;
}  // namespace

void Sniper_Weaponize::OnEnable() {
    Firearm::OnEnable();
    LoadChamber();
}

void Sniper_Weaponize::Start() {
    Firearm::Start();
    LoadChamber();
}

// The sniper's part of the enable step: a round in the chamber, no press pending, no bolt work.
void Sniper_Weaponize::LoadChamber() {
    // Taking over the current value makes earlier presses count as seen, so the rifle does not
    // fire by itself when drawn.
    shootButtonChanged = ShootButtonManager::shootButton;
    if (WeaponStatus* status = weaponStatus.get()) status->bulletsInChamber = 1;
    reloadingNow = false;
    cockingNow = false;
}

void Sniper_Weaponize::Update() {
    WeaponStatus* status = weaponStatus.get();
    if (status == nullptr) return;
    if (reloadingNow || cockingNow) {
        EnableShootButton(false);
        return;
    }
    EnableShootButton(true);
    // Checked before the press, so an empty clip reloads without using the press up.
    if (status->bulletsInClip <= 0 || status->reloadPlayerButton) {
        StartReload();
        return;
    }
    // The flag flips at each press, so a difference in either direction means a new one; two flips
    // between checks cancel out.
    if (ShootButtonManager::shootButton != shootButtonChanged) {
        shootButtonChanged = ShootButtonManager::shootButton;
        // The press is already used up here, so with an empty chamber it works the bolt and the
        // shot needs another press.
        if (status->bulletsInChamber < 1 || bulletsInChamber < 1) {
            StartCocking();
            return;
        }
        Shoot();
    }
    AimFrame();
    PositionFrame();
}

void Sniper_Weaponize::StartReload() {
    if (engine::Animator* animator = animatorReload.get()) {
        animator->SetBool(kCock, true);
        animator->SetBool(kReloading, true);
        animator->speed(Record().AnimationSpeed());
    }
    reloadingNow = true;
    // A reload includes the bolt work, so both flags are set and both must be cleared before the
    // next shot.
    cockingNow = true;
    if (WeaponStatus* status = weaponStatus.get()) status->realoading = true;
}

void Sniper_Weaponize::StartCocking() {
    if (engine::Animator* animator = animatorReload.get()) {
        animator->SetBool(kCock, true);
        animator->speed(Record().AnimationSpeed());
    }
    cockingNow = true;
}
