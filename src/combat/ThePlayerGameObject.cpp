#include "combat/ThePlayerGameObject.h"

#include <algorithm>

#include "combat/CameraVRLook.h"
#include "combat/PlayOneShoot.h"
#include "combat/WeaponChange_Script.h"
#include "combat/WeaponStatus.h"
#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "data/Scene_Manager.h"
#include "data/Skill_Data.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void ThePlayerGameObject::Awake() { Instance = this; }

void ThePlayerGameObject::Start() {
    // The mark is static and outlives a scene; left set, it would make DieOnce return at once in
    // the next one.
    Utility_MasterClass::playerDied = false;
    playSound = GetComponent<PlayOneShoot>();
    plyrRigid = GetComponent<engine::Rigidbody>();
    Instance = this;
    startPosition = transform().position();
    // The current value is the baseline, so a scene that starts at 0 shows Update no fall.
    hitPointsSeen_ = Player_Data::_hitPoints;
}

// Zombie particles lower the hit points directly; a fall to 0 that way is a death too. Hit points
// already at 0 when the scene started (the menu after a lost fight) are not.
void ThePlayerGameObject::Update() {
    const int hitPoints = Player_Data::_hitPoints;
    if (hitPoints <= 0 && hitPointsSeen_ > 0) DieOnce();
    hitPointsSeen_ = hitPoints;
}

void ThePlayerGameObject::TakeDamage(int damage) {
    if (playSound) playSound->Additional_0_PlayOneShootClip();
    int& armour = Utility_MasterClass::playerArmor;
    if (armour >= 1) {
        // Armour takes half the blow in whole numbers. With armour 40, a blow of 25 takes 12 and
        // leaves 28; that is 29 or less, so 1 hit point goes too.
        armour -= damage / 2;
        if (armour <= 29) Player_Data::_hitPoints -= 1;
    } else {
        Player_Data::_hitPoints -= damage;
    }
    if (Player_Data::_hitPoints <= 0) DieOnce();
    // Recorded here so that the next Update does not take this blow for a fall made elsewhere.
    hitPointsSeen_ = Player_Data::_hitPoints;
}

void ThePlayerGameObject::DieOnce() {
    if (Utility_MasterClass::playerDied) return;
    Die();
    Utility_MasterClass::playerDied = true;
}

// Does not look at the death mark, so a direct call plays the sound and detaches the body each
// time; DieOnce is the guarded way in.
void ThePlayerGameObject::Die() {
    if (playSound) playSound->PlayOneShootClip();
    // Keeps the world pose, so leaving the parent does not move the body.
    transform().SetParent(nullptr, true);
    if (plyrRigid) plyrRigid->constraints(engine::RigidbodyConstraints::None);
}

void ThePlayerGameObject::Heal(int healthAmount) {
    if (playSound) playSound->PlayOneShootClip(soundClip_1);
    const int sum = Player_Data::_hitPoints + healthAmount;
    // As the game has it: at level 3 only a sum of 150 or more reaches 150; below that the cap is 100.
    if (Skill_Data::HealthLevel() == 3 && sum >= kLevelThreeHealCap) {
        Player_Data::_hitPoints = kLevelThreeHealCap;
        return;
    }
    Player_Data::_hitPoints = std::min(sum, Player_Data::_hitPointsDefault);
}

// The view turns about the holder's centre, so the avatar stands on it and a placement moves the
// holder there; an avatar off the centre would swing round it with every turn of the view.
void ThePlayerGameObject::SetPOsition(engine::Vector3 position) {
    engine::Transform* holder = WalkingHolder();
    if (holder == nullptr) {
        transform().position(position);
        return;
    }
    transform().localPosition(engine::Vector3::zero());
    holder->position(holder->position() + (position - transform().position()));
}

engine::Transform* ThePlayerGameObject::WalkingHolder() const {
    const CameraVRLook* rig = GetComponentInParent<CameraVRLook>();
    engine::GameObject* holder = rig != nullptr ? rig->thePlayer_cameraHolder.get() : nullptr;
    if (holder == nullptr || holder == &gameObject() || !transform().IsChildOf(holder->transform())) return nullptr;
    return &holder->transform();
}

engine::Vector3 ThePlayerGameObject::GetPosition() const { return transform().position(); }
engine::Quaternion ThePlayerGameObject::GetRotation() const { return transform().rotation(); }

engine::Transform* ThePlayerGameObject::PlacerPosition() const {
    return placerPOsition ? &placerPOsition->transform() : nullptr;
}

engine::Transform* ThePlayerGameObject::BazookAPosition() const {
    return bazookASpawner ? &bazookASpawner->transform() : nullptr;
}

float ThePlayerGameObject::GetRigidVelocity() const { return plyrRigid ? plyrRigid->velocity().magnitude() : 0.0f; }

void ThePlayerGameObject::AimCameraZoom(float zoomValue, bool zoomIn) {
    const float fieldOfView = zoomIn ? zoomValue : kNormalFieldOfView;
    if (mainPlayerCamera) mainPlayerCamera->fieldOfView(fieldOfView);
    if (weaponClipCamera) weaponClipCamera->fieldOfView(fieldOfView);
}

// Slows the walk only in the single-player scene, while aiming, with a held weapon that is not
// reloading: the default 6 becomes 6 / 2.5 = 2.4. Every other case returns the full speed.
float ThePlayerGameObject::GetWalkingSpeed() const {
    if (Scene_Manager::activeSceneName != SceneNames::kSinglePlayer) return walkingSpeed;
    if (!Utility_MasterClass::aimDownTheScope) return walkingSpeed;
    WeaponStatus* held = WeaponChange_Script::Instance ? WeaponChange_Script::Instance->GetActiveWeapon() : nullptr;
    if (held == nullptr || held->realoading || held->reloadPlayerButton) return walkingSpeed;
    return walkingSpeed / kAimedWalkDivisor;
}

// The direction is not normalised, so its length multiplies the force.
void ThePlayerGameObject::AddForceToRigidBody(engine::Vector3 direction, float forceAmount) {
    if (plyrRigid) plyrRigid->AddForce(direction * forceAmount, engine::ForceMode::Force);
}
