/*
 * Checks three combat behaviours: what the end of a reload does to the ammunition, how the sway
 * animation follows the walking speed, and when an ejected shell hides. Each test places values
 * straight on live components, then calls an event or steps frames and reads the same components
 * back. The reload test sends its event by name to the receiver on the weapon's model, so no
 * reload clip has to play.
 */
#include <gtest/gtest.h>

#include "FirearmScene.h"
#include "combat/AnimatorWeaponizeManager.h"
#include "combat/CameraVRLook.h"
#include "combat/ShellControll.h"
#include "combat/WeaponStatus.h"
#include "combat/WeaponSwayControl.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/FirearmAnimation.h"
#include "support/CaseName.h"

namespace {

class FirearmEventsTest : public FirearmFixture {};

TEST_F(FirearmEventsTest, ReloadDoneRefillsTheClipOnceAndClearsTheRequest) {
    Equip(3, 1);
    // Switched off so that the clip and flags set below are changed by the event alone.
    Weapon()->GetComponent<::Firearm>()->enabled(false);
    Status()->bulletsInClip = 5;
    Status()->reloadPlayerButton = true;
    Status()->realoading = true;
    auto* receiver = Weapon()->transform().Find("Model")->gameObject().GetComponent<AnimatorWeaponizeManager>();
    ASSERT_TRUE(receiver->gameObject().CallOnBehaviours("ReloadDone"));
    // The clip goes from 5 to 25, and the same 20 rounds leave the reserve.
    EXPECT_EQ(Status()->bulletsInClip, 25);
    EXPECT_EQ(Status()->AmmoInStock(), WeaponStatus::kStartingReserve - 20);
    EXPECT_FALSE(Status()->reloadPlayerButton);
    EXPECT_FALSE(Status()->realoading);
}

struct SwayCase {
    const char* name;
    float walkingSpeed;
    bool sway;
    float speed;
};

class WeaponSway : public CombatFixture, public ::testing::WithParamInterface<SwayCase> {};

TEST_P(WeaponSway, FollowsTheWalkingSpeed) {
    engine::Handle<engine::Animator> animator;
    engine::Handle<CameraVRLook> view;
    Load("SwayTest", [&] {
        engine::GameObject* rig = engine::GameObject::Create("Rig");
        view = rig->AddComponent<CameraVRLook>();
        engine::GameObject* sway = engine::GameObject::Create("WeaponSway");
        sway->transform().SetParent(&rig->transform(), false);
        animator = sway->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController(FirearmAnimation::Sway());
        sway->AddComponent<WeaponSwayControl>();
    });
    // No moving case expects 0.3, so the standing case can show that the speed is left alone and
    // not merely set to a default.
    animator->speed(0.3f);
    view->walkingSpeedExposed = GetParam().walkingSpeed;
    view->enabled(false);  // holds the walking speed the test gives
    Frames(2);
    EXPECT_EQ(animator->GetBool(WeaponSwayControl::kSwayFlag), GetParam().sway);
    EXPECT_FLOAT_EQ(animator->speed(), GetParam().speed);
}

INSTANTIATE_TEST_SUITE_P(FirearmEventsTest, WeaponSway,
                         ::testing::Values(SwayCase{"StandingKeepsTheSpeed", 0.0f, false, 0.3f},
                                           SwayCase{"AimingHalfSpeed", 0.5f, true, 0.5f},
                                           SwayCase{"WalkingFullSpeed", 1.0f, true, 1.0f}),
                         CaseName());

TEST_F(FirearmEventsTest, AShellHidesFiveSecondsAfterItsLastShowing) {
    engine::Handle<engine::GameObject> shell;
    Load("ShellTest", [&] {
        shell = engine::GameObject::Create("Shell");
        shell->AddComponent<engine::Rigidbody>();
        shell->AddComponent<ShellControll>();
    });
    Frames(120);  // 2 s
    shell->SetActive(false);
    shell->SetActive(true);
    // 210 frames are 3.5 s. A timer kept from the first showing would have run out by now, so a
    // shell that is still active proves that showing it again restarted the five seconds.
    Frames(3 * 60 + 30);  // 5.5 s after the first showing, 3.5 s after the second
    EXPECT_TRUE(shell->activeSelf());
    Frames(2 * 60);
    EXPECT_FALSE(shell->activeSelf());
}

}  // namespace
