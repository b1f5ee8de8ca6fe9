#pragma once

#include <string>

#include "combat/FirearmRecord.h"
#include "combat/FirearmTraits.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"

class WeaponStatus;

// The cycle the seven firearms share: each enable loads the weapon record into the weapon's
// status; each frame reloads when the clip is empty or the reload button asked, fires by the
// weapon's fire mode, follows the aim toggle and closes half the way to the aim or rest position.
// A shot takes a pooled bullet, sends it from the muzzle, plays the shot sound, spends a round
// and starts the three recoil routines by name. The named weapon classes give the differences.
class Firearm : public engine::Behaviour {
public:
    static constexpr const char* kShootState = "ShootGun";
    static constexpr const char* kRecoilOnZAxis = "RecoilOnZAxis";
    static constexpr const char* kRecoilOnXYAxis = "RecoilOnXYAxis";
    static constexpr const char* kForceBackAgainstRecoil = "ForceBackAgainstRecoil";
    // The local z kick moves this share of the way to the kicked position.
    static constexpr float kKickShare = 0.04f;
    // The position step closes this share of the remaining arc each frame.
    static constexpr float kApproachShare = 0.5f;
    // The random yaw of a jolt, in degrees either way.
    static constexpr float kJoltYaw = 0.5f;

    engine::Vector3 aimState;
    engine::Vector3 aimUpState;
    engine::Vector3 aimDownState;
    // (r, 0.5, r) with r the record's recoil, set on enable.
    engine::Vector3 recoilAxes;
    int clipSize = 0;  // not used
    bool aimButtonChanged = false;
    bool shootButtonChanged = false;
    engine::AudioClipPtr shotSound;
    engine::Handle<engine::AudioSource> audioSource;
    engine::Handle<engine::Animator> animatorReload;
    engine::Handle<engine::ParticleSystem> muzzleFlash;
    engine::Handle<engine::Camera> scopeCamera;
    engine::Handle<engine::Transform> bulletSpawn;
    engine::Handle<WeaponStatus> weaponStatus;
    bool reloadInProgress = false;  // not used
    float nextFire = 0.0f;
    float fireRate = 0.0f;
    engine::Handle<engine::GameObject> shellEjector;
    engine::Handle<engine::ParticleSystem> shellParticle;

    const engine::MethodTable& methods() const override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void EnableDisable();
    void AimControl(bool aimButton);
    void ReloadProcedure();
    virtual void Shoot();
    void WeaponRecoil();
    engine::Routine RecoilOnZAxis();
    engine::Routine RecoilOnXYAxis();
    engine::Routine ForceBackAgainstRecoil();

    // The weapon record's current values.
    FirearmRecord Record() const { return readRecord_(); }
    const FirearmTraits& traits() const { return traits_; }

protected:
    using RecordReader = FirearmRecord (*)();
    Firearm(const FirearmTraits& traits, RecordReader readRecord)
        : traits_(traits), readRecord_(readRecord), reloadStateName_(traits.reloadState) {}

    // The fire, aim and reload buttons' images on or off, where the scene has the controls.
    static void EnableShootButton(bool onOff);
    // Fire by the weapon's mode, then aim, then the position step: the frame of a ready weapon.
    void ReadyFrame();
    void AimFrame();
    void PositionFrame();
    // A pooled bullet with the record's values; null (warned once) without a pool.
    engine::GameObject* TakeBullet(const FirearmRecord& record);
    void PlayShotSound();
    void SpendRound();

private:
    void FireByMode();
    void Kick(float distance);

    const FirearmTraits& traits_;
    RecordReader readRecord_;
    const std::string reloadStateName_;
    bool warnedNoBullet_ = false;
};
