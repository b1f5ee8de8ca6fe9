/*
 * Turns holding and releasing a button into aiming and firing a launcher. The pointer events set
 * buttonPressed, and Update compares it with armedAndReady to see whether to arm or to fire. The
 * recharge begins at the release, one Update before the rocket leaves.
 */
#include "combat/BazookAShoot.h"

#include "combat/BazookAShootRocket.h"
#include "combat/PlayOneShoot.h"
#include "combat/SkillLevelValues.h"
#include "combat/ThePlayerGameObject.h"
#include "platform/core/Engine.h"

void BazookAShoot::Start() {
    bazookAWaitTime = SkillLevelValues::BazookaRecharge();
    recharge.Fix(bazookAWaitTime, gameObject());
}

void BazookAShoot::Update() {
    recharge.Frame(bazookATimer, engine::Time::deltaTime());
    if (buttonPressed && !armedAndReady) {
        Arm();
    } else if (!buttonPressed && armedAndReady) {
        armedAndReady = false;
        if (bzkAReference) {
            if (auto* launcher = bzkAReference->GetComponent<BazookAShootRocket>()) launcher->Shoot();
            // The delay leaves the launcher in view for half a second; it no longer follows the
            // shoulder, as the button is up.
            engine::Object::Destroy(bzkAReference.get(), kLauncherLingers);
        }
    }
    if (buttonPressed) FollowShoulder();
}

void BazookAShoot::OnPointerDown(const engine::PointerEventData&) {
    if (playShot) playShot->Additional_0_PlayOneShootClip();
    buttonPressed = true;
}

// A press and release inside one frame still arms the launcher, so the next frame fires it.
void BazookAShoot::OnPointerUp(const engine::PointerEventData&) {
    // A release with no press before it must not start the recharge.
    if (!buttonPressed) return;
    buttonPressed = false;
    if (!armedAndReady) Arm();
    BazookAFired();
}

void BazookAShoot::BazookAFired() {
    if (playShot) playShot->PlayOneShootClip();
    recharge.Begin(bazookATimer, bazookAWaitTime);
}

void BazookAShoot::Arm() {
    // Set even if no shoulder is found, so that Update does not try to arm again on every frame of
    // the hold.
    armedAndReady = true;
    ThePlayerGameObject* avatar = ThePlayerGameObject::Instance.get();
    engine::Transform* shoulder = avatar != nullptr ? avatar->BazookAPosition() : nullptr;
    if (shoulder == nullptr) {
        noShoulder_.Say("The bazooka button finds no avatar bazooka point");
        return;
    }
    bzkAReference = engine::Instantiate(bazookA, shoulder->position(), shoulder->rotation());
}

void BazookAShoot::FollowShoulder() {
    ThePlayerGameObject* avatar = ThePlayerGameObject::Instance.get();
    engine::Transform* shoulder = avatar != nullptr ? avatar->BazookAPosition() : nullptr;
    if (shoulder == nullptr || !bzkAReference) return;
    bzkAReference->transform().SetPositionAndRotation(shoulder->position(), shoulder->rotation());
}
