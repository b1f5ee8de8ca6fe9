#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"

class Recoil;

// The stand-alone shooter: while the mouse button is held (on a phone with a gyroscope, while
// its own flag is set) it makes a new bullet at the spawn point every fireRate seconds, plays
// the shot and kicks its recoil. Its bullets are not pooled: the template removes itself.
class ShootWeapon : public engine::Behaviour {
public:
    engine::Prefab bullet;
    engine::Handle<engine::GameObject> bulletSpawn;
    // Game time after which the next shot may fire.
    float nextFire = 0.0f;
    float fireRate = 0.1f;
    // Fire while set, on a device with a gyroscope; nothing in the game sets it.
    bool pressedDownShoot = false;
    engine::Handle<engine::GameObject> weaponRecoil;  // not used
    engine::AudioClipPtr shotSound;
    engine::Handle<engine::AudioSource> audioSource;
    engine::Handle<Recoil> wepRecoil;
    engine::Handle<engine::GameObject> shootSourceButon;  // not used

    void Start() override;
    void Update() override { DoYourJob(); }
    virtual void DoYourJob();

private:
    void Shot();
    void WarnOnce(bool& given, const char* message) const;
    bool warnedNoBullet_ = false;
    bool warnedNoRecoil_ = false;
};
