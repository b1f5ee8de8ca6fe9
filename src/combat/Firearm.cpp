/*
 * Runs a weapon from enable through firing to reload, steered by its traits and its record.
 * EnableDisable copies the record into the weapon status; after that Update looks at the rounds
 * left there and either drives the reload or fires, aims and moves the weapon. Shots lower that
 * count through SpendRound. The buttons arrive as static flags of the button managers, which the
 * firearms share, so EnableDisable clears the aim and held-fire flags.
 */
#include "combat/Firearm.h"

#include "combat/AimButtonManager.h"
#include "combat/GameObjectPool_Instantiator.h"
#include "combat/ShootButtonManager.h"
#include "combat/ShootControllsActivityManager.h"
#include "combat/WeaponStatus.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace {
// Started by name at every shot; kept as strings so a shot builds none.
const std::string kRecoilZName = Firearm::kRecoilOnZAxis;
const std::string kRecoilXYName = Firearm::kRecoilOnXYAxis;
const std::string kForceBackName = Firearm::kForceBackAgainstRecoil;
const std::string kShootStateName = Firearm::kShootState;
}  // namespace

// The recoil routines are started by name, so a name WeaponRecoil uses must have its entry here.
// The table is built on the first call and then shared by the firearms.
const engine::MethodTable& Firearm::methods() const {
    static const auto table = engine::MethodTable::Of<Firearm>({
        {kRecoilOnZAxis, &Firearm::RecoilOnZAxis},
        {kRecoilOnXYAxis, &Firearm::RecoilOnXYAxis},
        {kForceBackAgainstRecoil, &Firearm::ForceBackAgainstRecoil},
        {"EnableDisable", &Firearm::EnableDisable},
        {"ReloadProcedure", &Firearm::ReloadProcedure},
        {"WeaponRecoil", &Firearm::WeaponRecoil},
    });
    return table;
}

void Firearm::OnEnable() { EnableDisable(); }
void Firearm::Start() { EnableDisable(); }

void Firearm::EnableShootButton(bool onOff) {
    if (ShootControllsActivityManager* controls = ShootControllsActivityManager::Instance.get())
        controls->EnableShootButton(onOff);
}

// Runs from both OnEnable and Start, so it must stay repeatable: values are assigned, not added
// up. The status has to be fetched before the record is copied into it.
void Firearm::EnableDisable() {
    EnableShootButton(true);
    AimButtonManager::aimButton = false;
    AimControl(false);
    if (engine::GameObject* ejector = shellEjector.get())
        shellParticle = ejector->GetComponentInChildren<engine::ParticleSystem>();
    // A press held over from another weapon would otherwise fire this one on its first ready
    // frame.
    ShootButtonManager::pressedDown = false;
    transform().localPosition(aimDownState);
    audioSource = GetComponent<engine::AudioSource>();
    weaponStatus = GetComponent<WeaponStatus>();
    const FirearmRecord record = Record();
    if (WeaponStatus* status = weaponStatus.get()) {
        status->bought = record.bought;
        status->bulletsInClip = record.clipSize;
        status->clipSize = record.clipSize;
        status->equipable = record.equipable;
        status->weaponID = record.weaponID;
        status->ReloadSpeed(record.reloadSpeed);
        status->reloadPlayerButton = false;
        // The clip is full again, so a reload cut short by the change is over too.
        status->realoading = false;
        if (traits_.aimUpFromScope && status->scopeEquipped) aimUpState = status->scopedAimUpPosition;
    }
    fireRate = record.fireRate;
    // A recoil of 2 gives (2, 0.5, 2): x bounds the random pitch, y the random yaw, and z scales
    // the kick.
    recoilAxes = {record.recoil, kJoltYaw, record.recoil};
}

// Only the target changes here; PositionFrame moves the weapon toward it over the following
// frames.
void Firearm::AimControl(bool aimButton) {
    aimState = aimButton ? aimUpState : aimDownState;
    if (traits_.scopeCamera) {
        if (engine::Camera* scope = scopeCamera.get()) scope->enabled(aimButton);
    }
}

void Firearm::Update() {
    WeaponStatus* status = weaponStatus.get();
    if (status == nullptr) return;
    // ReloadProcedure does not refill the clip itself, so this branch repeats each frame until the
    // status changes. Returning early keeps firing and aiming out of a reloading frame.
    if (status->bulletsInClip <= 0 || status->reloadPlayerButton) {
        EnableShootButton(false);
        ReloadProcedure();
        return;
    }
    EnableShootButton(true);
    ReadyFrame();
}

void Firearm::ReadyFrame() {
    FireByMode();
    AimFrame();
    PositionFrame();
}

void Firearm::FireByMode() {
    const float now = engine::Time::time();
    switch (traits_.fire) {
        case FirearmTraits::Fire::Toggle:
            // A press shows as the button value differing from the copy kept here, so a flip from
            // true to false fires just like the opposite one. Updating the copy before the shot
            // makes one flip give one shot. The record's fire rate plays no part in this mode.
            if (ShootButtonManager::shootButton == shootButtonChanged && !engine::Input::GetKeyDown(engine::KeyCode::Space))
                return;
            shootButtonChanged = ShootButtonManager::shootButton;
            Shoot();
            break;
        case FirearmTraits::Fire::Held:
            if (!ShootButtonManager::pressedDown || nextFire >= now) return;
            Shoot();
            // Counted from this frame's time, so a late frame brings no catch-up shots. With a
            // rate of 0.1, a shot at 5.0 blocks firing up to and including 5.1.
            nextFire = now + fireRate;
            break;
        case FirearmTraits::Fire::HeldOrSpace:
            if (!(ShootButtonManager::pressedDown || engine::Input::GetKey(engine::KeyCode::Space)) || nextFire >= now)
                return;
            Shoot();
            nextFire = now + fireRate;
            break;
    }
    if (traits_.shellPerShot) {
        if (engine::ParticleSystem* shells = shellParticle.get()) shells->Emit(1);
    }
}

// The copy holds the last value acted on, so the scope camera and target are touched only on a
// change. If it is still true after an enable cleared the button, the next ready frame merely
// applies the rest position again.
void Firearm::AimFrame() {
    if (AimButtonManager::aimButton == aimButtonChanged) return;
    AimControl(AimButtonManager::aimButton);
    aimButtonChanged = AimButtonManager::aimButton;
}

void Firearm::PositionFrame() {
    const engine::Vector3 at = transform().localPosition();
    if (at != aimState) transform().localPosition(engine::Vector3::Slerp(at, aimState, kApproachShare));
}

void Firearm::ReloadProcedure() {
    // Moves toward rest without touching aimState, so a weapon that was aimed comes down for the
    // reload and goes back up once ready frames resume.
    transform().localPosition(engine::Vector3::Slerp(transform().localPosition(), aimDownState, kApproachShare));
    ShootButtonManager::pressedDown = false;
    engine::Animator* animator = animatorReload.get();
    if (animator == nullptr) return;
    animator->Play(reloadStateName_);
    animator->speed(Record().AnimationSpeed());
}

engine::GameObject* Firearm::TakeBullet(const FirearmRecord& record) {
    engine::GameObject* bullet = GameObjectPool_Instantiator::GetBullet(record.bulletSpeed, record.range,
                                                                       record.stoppingPower, record.damage,
                                                                       record.penetration);
    if (bullet == nullptr && !warnedNoBullet_) {
        engine::Log::Warning(gameObject().name() + ": no bullet in the pool, the shot is skipped");
        warnedNoBullet_ = true;
    }
    return bullet;
}

void Firearm::PlayShotSound() {
    if (engine::AudioSource* source = audioSource.get()) source->PlayOneShot(shotSound);
}

void Firearm::SpendRound() {
    WeaponStatus* status = weaponStatus.get();
    if (status == nullptr) return;
    status->bulletsInClip -= 1;
    if (traits_.chambered) status->bulletsInChamber -= 1;
}

void Firearm::Shoot() {
    const FirearmRecord record = Record();
    engine::GameObject* bullet = TakeBullet(record);
    // Without a bullet the shot has no effect at all: no sound, no round spent, no recoil.
    if (bullet == nullptr) return;
    const engine::Transform* muzzle = bulletSpawn ? bulletSpawn.get() : &transform();
    bullet->transform().SetPositionAndRotation(muzzle->position(), muzzle->rotation());
    // The pool's GetBullet already activates what it returns, so this acts only on a bullet that
    // is inactive again by now.
    if (!bullet->activeSelf()) bullet->SetActive(true);
    PlayShotSound();
    SpendRound();
    WeaponRecoil();
    WeaponStatus* status = weaponStatus.get();
    // Checked after SpendRound, so it sees the count left by this shot: firing with 1 round leaves
    // 0 and marks the reload.
    if (traits_.emptyingShotReloads && status != nullptr && status->bulletsInClip == 0) status->realoading = true;
}

void Firearm::WeaponRecoil() {
    StartCoroutine(kRecoilZName);
    StartCoroutine(kRecoilXYName);
    StartCoroutine(kForceBackName);
    if (engine::Animator* animator = animatorReload.get()) animator->Play(kShootStateName);
    // A weapon with the EachPellet flash gets none from this method.
    if (traits_.flash == FirearmTraits::Flash::EachShot) {
        if (engine::ParticleSystem* flash = muzzleFlash.get()) flash->Play();
    }
}

// Moves by 0.04 of the distance: -5 shifts the weapon by -0.2 along local z.
void Firearm::Kick(float distance) {
    const engine::Vector3 at = transform().localPosition();
    transform().localPosition(engine::Vector3::Lerp(at, at + engine::Vector3{0.0f, 0.0f, distance}, kKickShare));
}

// With multipliers -1 and 1 the second kick reverses the first. With -2 and -2 both push the same
// way, and PositionFrame brings the weapon back.
engine::Routine Firearm::RecoilOnZAxis() {
    Kick(traits_.kickFirst * recoilAxes.z);
    co_await engine::WaitForSeconds{traits_.kickWait};
    Kick(traits_.kickSecond * recoilAxes.z);
    co_await engine::NextFrame{};
}

engine::Routine Firearm::RecoilOnXYAxis() {
    // Pitch is drawn before yaw.
    const float pitch = engine::Random::Range(-recoilAxes.x, recoilAxes.x);
    const float yaw = engine::Random::Range(-recoilAxes.y, recoilAxes.y);
    // Set outright rather than added to the current rotation, so jolts from rapid fire do not pile
    // up.
    transform().localRotation(engine::Quaternion::Euler(pitch, yaw, 0.0f));
    co_await engine::NextFrame{};
}

engine::Routine Firearm::ForceBackAgainstRecoil() {
    co_await engine::WaitForSeconds{traits_.pullBackWait};
    // One step, not a loop: a share of 0.5 leaves a 4 degree jolt at 2 degrees.
    transform().localRotation(
        engine::Quaternion::Slerp(transform().localRotation(), engine::Quaternion::identity(), traits_.pullBackFraction));
    co_await engine::NextFrame{};
}
