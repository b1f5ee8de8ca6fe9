/*
 * Moves the rifle through cocking and reloading as animation events call CockDone and ReloadOne by
 * name. The state is held twice, as flags in the animator and in the rifle, so both are cleared
 * together before pending presses are dropped. ReloadOne gets there through EndReload, once no
 * further round is to be loaded.
 */
#include "combat/Animator_Reloading_Manager.h"

#include <charconv>

#include "combat/ShootButtonManager.h"
#include "combat/Sniper_Weaponize.h"
#include "combat/WeaponStatus.h"
#include "data/Sniper_Data.h"
#include "platform/core/Log.h"

namespace {
const std::string kCock = Sniper_Weaponize::kCockFlag;
const std::string kReloading = Sniper_Weaponize::kReloadingFlag;
}  // namespace

const engine::MethodTable& Animator_Reloading_Manager::methods() const {
    static const auto table = engine::MethodTable::Of<Animator_Reloading_Manager>({
        {"CockDone", &Animator_Reloading_Manager::CockDone},
        {"ReloadOne", &Animator_Reloading_Manager::ReloadOne},
    });
    return table;
}

// Each handle is checked on its own, so a missing animator does not keep the rifle in its cocking
// state.
void Animator_Reloading_Manager::CockDone() {
    if (WeaponStatus* status = sniperWeaponStatus.get()) status->bulletsInChamber = 1;
    if (engine::Animator* animator = cockReloadBool.get()) animator->SetBool(kCock, false);
    if (Sniper_Weaponize* rifle = reloadingNowDone.get()) rifle->cockingNow = false;
    DropPendingPresses();
}

// With a clip size of 5, 3 rounds in the clip and 10 in reserve, two calls leave 5 and 8, and the
// second ends the reload. The last round in reserve is never moved.
void Animator_Reloading_Manager::ReloadOne() {
    WeaponStatus* status = sniperWeaponStatus.get();
    if (status == nullptr) return;
    const int size = Sniper_Data::ClipSize();
    // A reload that found the clip full would otherwise never end, and the rifle never fire again.
    if (status->bulletsInClip >= size || status->AmmoInStock() <= 1) {
        EndReload();
        return;
    }
    status->bulletsInClip += 1;
    status->AmmoInStock(status->AmmoInStock() - 1);
    // A 32-bit int needs at most 11 characters, so 16 hold any count without building a string.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, status->bulletsInClip).ptr;
    engine::Log::Info(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    if (status->bulletsInClip == size) EndReload();
}

void Animator_Reloading_Manager::EndReload() {
    if (engine::Animator* animator = cockReloadBool.get()) {
        animator->SetBool(kReloading, false);
        animator->SetBool(kCock, false);
    }
    if (WeaponStatus* status = sniperWeaponStatus.get()) status->Reloaded();
    if (Sniper_Weaponize* rifle = reloadingNowDone.get()) {
        rifle->reloadingNow = false;
        rifle->cockingNow = false;
    }
    DropPendingPresses();
}

void Animator_Reloading_Manager::DropPendingPresses() {
    // Taking over the button's current state leaves no difference between the two values for an
    // earlier press to show up in.
    if (Sniper_Weaponize* rifle = reloadingNowDone.get()) rifle->shootButtonChanged = ShootButtonManager::shootButton;
}
