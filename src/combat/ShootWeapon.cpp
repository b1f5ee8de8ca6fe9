/*
 * Runs one fire check a frame: DoYourJob compares game time with nextFire and calls Shot, which
 * makes the bullet, plays the sound and kicks the recoil. A missing part is logged once per
 * instance, not at every attempt.
 */
#include "combat/ShootWeapon.h"

#include <string>

#include "combat/Recoil.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

void ShootWeapon::Start() { audioSource = GetComponent<engine::AudioSource>(); }

void ShootWeapon::DoYourJob() {
    const float now = engine::Time::time();
    if (engine::SystemInfo::supportsGyroscope()) {
        // With fireRate 0.1 a shot at 2.0 s sets nextFire to 2.1, and the first frame past that
        // may fire; a long frame still gives one shot.
        if (now > nextFire && pressedDownShoot) {
            nextFire = now + fireRate;
            Shot();
        }
        // On a gyroscope device the mouse button must not fire, even when the flag is off.
        return;
    }
    if (now > nextFire && engine::Input::GetMouseButton(0)) {
        Shot();
        nextFire = now + fireRate;
    }
}

void ShootWeapon::WarnOnce(bool& given, const char* message) const {
    if (given) return;
    given = true;
    engine::Log::Warning(std::string("ShootWeapon on ") + gameObject().name() + ": " + message);
}

void ShootWeapon::Shot() {
    if (!bullet || !bulletSpawn) {
        WarnOnce(warnedNoBullet_, "no bullet or spawn point; it does not fire");
        return;
    }
    const engine::Transform& spawn = bulletSpawn->transform();
    engine::Instantiate(bullet, spawn.position(), spawn.rotation());
    if (audioSource && shotSound) audioSource->PlayOneShot(shotSound);
    if (!wepRecoil) {
        WarnOnce(warnedNoRecoil_, "no recoil to kick; it fires without one");
        return;
    }
    wepRecoil->WeaponRecoil();
}
