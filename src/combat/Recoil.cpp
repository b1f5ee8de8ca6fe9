/*
 * Kicks a weapon with three coroutines started together at each shot: one moves it along z and
 * back, one sets a random rotation, and one later turns it part of the way back. They share only
 * the Weapon handle, and each checks it again before use because the weapon may go away during a
 * wait.
 */
#include "combat/Recoil.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

const engine::MethodTable& Recoil::methods() const {
    static const auto table = engine::MethodTable::Of<Recoil>({
        {"RecoilOnZAxis", &Recoil::RecoilOnZAxis},
        {"RecoilOnXYAxis", &Recoil::RecoilOnXYAxis},
        {"ForceBackAgainstRecoil", &Recoil::ForceBackAgainstRecoil},
    });
    return table;
}

void Recoil::Start() { Weapon = WeaponTag.empty() ? nullptr : engine::GameObject::FindWithTag(WeaponTag); }

void Recoil::WeaponRecoil() {
    // A scene without its weapon shoots without a kick rather than moving nothing.
    if (!Weapon) {
        if (!warnedNoWeapon_) engine::Log::Warning("Recoil: no active weapon tagged \"" + WeaponTag + "\"; shots do not kick");
        warnedNoWeapon_ = true;
        return;
    }
    // The routines are started by name, and each name used here has its entry in methods().
    StartCoroutine("RecoilOnZAxis");
    StartCoroutine("RecoilOnXYAxis");
    StartCoroutine("ForceBackAgainstRecoil");
}

void Recoil::Kick(float along) {
    if (!Weapon) return;
    engine::Transform& weapon = Weapon->transform();
    const engine::Vector3 at = weapon.localPosition();
    // Lerp covers only 0.04 of the offset, so a recoil of 2 moves the weapon 0.08 units. The step
    // is taken from the current position, so the kicks of overlapping shots add up and their
    // opposite steps cancel them.
    weapon.localPosition(engine::Vector3::Lerp(at, at + engine::Vector3{0.0f, 0.0f, along}, kKickFraction));
}

engine::Routine Recoil::RecoilOnZAxis() {
    Kick(-recoil);
    co_await engine::WaitForSeconds{kKickSeconds};
    Kick(recoil);
    co_await engine::NextFrame{};
}

engine::Routine Recoil::RecoilOnXYAxis() {
    if (Weapon) {
        const float x = engine::Random::Range(-kJoltDegrees, kJoltDegrees);
        const float y = engine::Random::Range(-kJoltDegrees, kJoltDegrees);
        // Replaces the rotation instead of adding to it, so the jolts of quick shots do not build
        // up.
        Weapon->transform().localRotation(engine::Quaternion::Euler(x, y, 0.0f));
    }
    co_await engine::NextFrame{};
}

engine::Routine Recoil::ForceBackAgainstRecoil() {
    co_await engine::WaitForSeconds{kPullBackAfter};
    if (Weapon) {
        engine::Transform& weapon = Weapon->transform();
        // Halves the angle that is left: a jolt of 0.4 degrees ends at 0.2 and stays there until
        // another shot's routine changes it.
        weapon.localRotation(engine::Quaternion::Slerp(weapon.localRotation(), engine::Quaternion::identity(), kPullBackFraction));
    }
    co_await engine::NextFrame{};
}
