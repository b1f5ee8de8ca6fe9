/*
 * Fires a spread of pellets from two alternating barrels and spends one round per shot. The
 * record's clipSize serves as the pellet count here, while the clip itself holds kShotsPerClip
 * rounds. LoadClip follows the base class's OnEnable and Start so that its clip values are written
 * last.
 */
#include "combat/DoubleBarrel_Weaponize.h"

#include "combat/WeaponStatus.h"
#include <algorithm>

#include "platform/core/GameObject.h"

void DoubleBarrel_Weaponize::OnEnable() {
    Firearm::OnEnable();
    LoadClip();
}

void DoubleBarrel_Weaponize::Start() {
    Firearm::Start();
    LoadClip();
}

void DoubleBarrel_Weaponize::LoadClip() {
    if (WeaponStatus* status = weaponStatus.get()) {
        status->bulletsInClip = kShotsPerClip;
        status->clipSize = kShotsPerClip;
    }
    // A negative count cast to size_t would become enormous, hence the floor of 0.
    bullets.assign(static_cast<std::size_t>(std::max(0, Record().clipSize)), engine::Handle<engine::GameObject>());
}

void DoubleBarrel_Weaponize::Shoot() {
    const FirearmRecord record = Record();
    const int pellets = record.clipSize;
    // A clip-size upgrade bought while this weapon exists: the entries grow to the new count.
    if (pellets > static_cast<int>(bullets.size())) bullets.resize(static_cast<std::size_t>(pellets));
    TargetToLookAt* aim = targets.get();
    // Targets are drawn once per shot, before the loop asks for one aim point per pellet.
    if (aim != nullptr) aim->RandomizeTargets();
    for (int i = 0; i < pellets; ++i) {
        engine::Transform* barrel = activeBarrel ? bulletSpawnLeft.get() : bulletSpawnRight.get();
        if (barrel == nullptr) barrel = &transform();
        if (engine::ParticleSystem* flash = muzzleFlash.get()) {
            flash->transform().position(barrel->position());
            flash->Play();
        }
        engine::GameObject* pellet = TakeBullet(record);
        // Without a pool there is no pellet to fire, as for the other weapons' shots.
        if (pellet == nullptr) return;
        bullets[static_cast<std::size_t>(i)] = pellet;
        pellet->transform().SetPositionAndRotation(barrel->position(), barrel->rotation());
        const engine::Vector3 aimAt =
            aim != nullptr ? aim->AimPoint(i) : barrel->position() + barrel->forward() * record.range;
        pellet->transform().LookAt(aimAt);
        // Activation comes after placing and aiming, so whatever runs on enabling finds the pellet
        // at the barrel.
        if (!pellet->activeSelf()) pellet->SetActive(true);
        // The flip carries over between shots: five pellets split three to two, and the next shot
        // starts at the other barrel.
        activeBarrel = !activeBarrel;
    }
    PlayShotSound();
    SpendRound();
    WeaponRecoil();
    WeaponStatus* status = weaponStatus.get();
    if (status != nullptr && status->bulletsInClip == 0) status->realoading = true;
}
