/*
 * Drives the player avatar through a loaded scene and checks how damage, healing, aiming and
 * start-up act on state shared by the whole game. Hit points and armour are statics of Player_Data
 * and Utility_MasterClass rather than members of the avatar, so most tests load the scene first
 * and then write them, while the start-up tests write them before the load. Parameterised suites
 * carry the arithmetic; the plain tests cover order, such as a second blow, frames passing or a
 * scene being replaced. Played counts sounds, which tells an effect that ran once from one that
 * repeats.
 */
#include <gtest/gtest.h>

#include <string>

#include "AvatarScene.h"
#include "CombatFixture.h"
#include "HolderScene.h"
#include "data/SceneNames.h"
#include "support/CaseName.h"

namespace {

class ThePlayerGameObjectTest : public CombatFixture {
protected:
    void Fight(const char* sceneName = SceneNames::kSinglePlayer) {
        // Set before the load, so that code running while the scene starts already sees the right
        // mode.
        Scene_Manager::activeSceneName = sceneName;
        Load(sceneName, [this] { scene.Build(); });
    }
    AvatarScene scene;
};

struct DamageCase {
    std::string name;
    int armour, hitPoints, damage;
    int armourAfter, hitPointsAfter;
    bool died;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in a failure instead
// of the raw bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class TakeDamage : public ThePlayerGameObjectTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(TakeDamage, ArmourTakesHalfAndCostsOneHitPointOnceItIsLow) {
    const DamageCase& c = GetParam();
    Fight();
    // Armour and hit points are written after the scene has started, so that the case begins from
    // exactly these values whatever the start-up does.
    Utility_MasterClass::playerArmor = c.armour;
    Player_Data::_hitPoints = c.hitPoints;
    scene.avatar->TakeDamage(c.damage);
    EXPECT_EQ(Utility_MasterClass::playerArmor, c.armourAfter);
    EXPECT_EQ(Player_Data::_hitPoints, c.hitPointsAfter);
    EXPECT_EQ(Utility_MasterClass::playerDied, c.died);
    EXPECT_EQ(Played(AvatarScene::kHurt), 1);
    // The hurt sound is expected on the killing blow too; the death sound comes on top of it.
    EXPECT_EQ(Played(AvatarScene::kDeath), c.died ? 1 : 0);
}

// Armour takes half the damage in whole numbers: 20 against 40 leaves 30 and costs no hit points,
// while 22 takes 11, leaves 29 and costs one, so the low mark is passed below 30. A blow of 1
// halves to 0. The result is not clamped: 1 - 5 gives -4. With armour at zero or below, the hit
// points take the full blow, and death comes at zero or less.
INSTANTIATE_TEST_SUITE_P(ThePlayerGameObjectTest, TakeDamage,
                         ::testing::Values(DamageCase{"ArmourStaysAboveTheLowMark", 40, 100, 20, 30, 100, false},
                                           DamageCase{"ArmourDropsToTheLowMark", 40, 100, 22, 29, 99, false},
                                           DamageCase{"ArmourMayGoBelowZero", 1, 100, 10, -4, 99, false},
                                           DamageCase{"OnePointOfDamageHalvesToNothing", 50, 100, 1, 50, 100, false},
                                           DamageCase{"NoArmourTakesItAll", 0, 100, 30, 0, 70, false},
                                           DamageCase{"NegativeArmourTakesItAll", -4, 99, 10, -4, 89, false},
                                           DamageCase{"DeathBelowZero", 0, 5, 30, 0, -25, true},
                                           DamageCase{"DeathAtExactlyZero", 0, 30, 30, 0, 0, true}),
                         CaseName());

// A blow on a dead player is still subtracted, 5 - 30 - 30 = -55, but the death effects must not
// run again.
TEST_F(ThePlayerGameObjectTest, DeathRunsOnceAndTheBodyFallsLooseAtTheSceneRoot) {
    Fight();
    Player_Data::_hitPoints = 5;
    // Taken before the blow, because moving the avatar out from under its parent must leave its
    // world position as it was.
    const engine::Vector3 where = scene.avatar->GetPosition();
    scene.avatar->TakeDamage(30);
    scene.avatar->TakeDamage(30);
    EXPECT_EQ(Player_Data::_hitPoints, -55);
    EXPECT_EQ(Played(AvatarScene::kDeath), 1);
    EXPECT_EQ(scene.avatar->transform().parent(), nullptr);
    EXPECT_EQ(scene.body->constraints(), engine::RigidbodyConstraints::None);
    EXPECT_NEAR(engine::Vector3::Distance(scene.avatar->GetPosition(), where), 0.0f, 1e-4f);
}

TEST_F(ThePlayerGameObjectTest, HitPointsLoweredWithoutABlowStillKill) {
    Fight();
    // One frame passes with the hit points untouched, so the next one sees a drop; points already
    // gone at the start are treated differently, as the next test shows.
    Frames(1);
    Player_Data::_hitPoints -= 120;  // what zombie particles do
    Frames(1);
    EXPECT_TRUE(Utility_MasterClass::playerDied);
    EXPECT_EQ(Played(AvatarScene::kDeath), 1);
    // The hit points stay lowered over these frames, so a death check that forgot it had fired
    // would play the sound again.
    Frames(3);
    EXPECT_EQ(Played(AvatarScene::kDeath), 1);
}

// Start clears the death mark left by the last fight, and the following frames must not set it
// again from the old negative hit points. A parent that is still there shows that the body was not
// cut loose.
TEST_F(ThePlayerGameObjectTest, HitPointsAlreadyGoneWhenTheSceneStartsKillNobody) {
    Player_Data::_hitPoints = -20;  // the menu after a lost fight
    Utility_MasterClass::playerDied = true;
    Fight(SceneNames::kMenu);
    Frames(3);
    EXPECT_FALSE(Utility_MasterClass::playerDied);
    EXPECT_NE(scene.avatar->transform().parent(), nullptr);
}

struct HealCase {
    std::string name;
    int level, hitPoints, amount, hitPointsAfter;
};

void PrintTo(const HealCase& c, std::ostream* os) { *os << c.name; }

class Heal : public ThePlayerGameObjectTest, public ::testing::WithParamInterface<HealCase> {};

TEST_P(Heal, CapsAtOneHundredOrAtLevelThreeAtOneHundredFiftyForASumThatReachesIt) {
    const HealCase& c = GetParam();
    Fight();
    // The level is raised through the stored skill array and read back with an ASSERT, so a case
    // stops here rather than testing the wrong cap.
    for (int i = 0; i < c.level; ++i) Skill_Data::_healthLevelDefault[0] += 1;
    ASSERT_EQ(Skill_Data::HealthLevel(), c.level);
    Player_Data::_hitPoints = c.hitPoints;
    scene.avatar->Heal(c.amount);
    EXPECT_EQ(Player_Data::_hitPoints, c.hitPointsAfter);
    // The sound plays once for each call, even where the cap swallows part of the amount.
    EXPECT_EQ(Played(AvatarScene::kHeal), 1);
}

// The high cap depends on the sum, not on the level alone. At level three 70 + 80 = 150 is kept,
// but 69 + 80 = 149 falls back to 100. Below level three 90 + 80 also ends at 100, and 30 + 25 =
// 55 stays as it is.
INSTANTIATE_TEST_SUITE_P(ThePlayerGameObjectTest, Heal,
                         ::testing::Values(HealCase{"LevelThreeSumReachesTheHighCap", 3, 70, 80, 150},
                                           HealCase{"LevelThreeSumJustShortStopsAtOneHundred", 3, 69, 80, 100},
                                           HealCase{"LevelThreeLowStopsAtOneHundred", 3, 20, 80, 100},
                                           HealCase{"LevelTwoNeverAboveOneHundred", 2, 90, 80, 100},
                                           HealCase{"LevelZeroCapped", 0, 90, 50, 100},
                                           HealCase{"LevelZeroBelowTheCap", 0, 30, 25, 55}),
                         CaseName());

struct WalkCase {
    std::string name;
    const char* scene;
    bool aiming, reloading, reloadButton, withWeapon;
    float speed;
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class WalkingSpeed : public ThePlayerGameObjectTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkingSpeed, SlowsOnlyWhileAimingInAMissionWithoutAReload) {
    const WalkCase& c = GetParam();
    // The record goes in before the load because the holder fills its slots from it as the scene
    // starts; 0 leaves the primary slot empty.
    Player_Data::PrimaryWeaponSlot(c.withWeapon ? 4 : 0);
    Scene_Manager::activeSceneName = c.scene;
    HolderScene holder;
    Load(c.scene, [&] {
        scene.Build();
        holder.Build();
    });
    Utility_MasterClass::aimDownTheScope = c.aiming;
    // Nothing is held in the case without a weapon, so the reload flags have no object to go on
    // and are skipped.
    if (WeaponStatus* held = holder.holder->GetActiveWeapon()) {
        held->realoading = c.reloading;
        held->reloadPlayerButton = c.reloadButton;
    }
    EXPECT_FLOAT_EQ(scene.avatar->GetWalkingSpeed(), c.speed);
}

// Only the first case slows the avatar, from 6.0 to 2.4. Each later case changes one condition of
// the first, so a failure names the condition that was ignored.
INSTANTIATE_TEST_SUITE_P(
    ThePlayerGameObjectTest, WalkingSpeed,
    ::testing::Values(WalkCase{"MissionAiming", SceneNames::kSinglePlayer, true, false, false, true, 2.4f},
                      WalkCase{"MissionNotAiming", SceneNames::kSinglePlayer, false, false, false, true, 6.0f},
                      WalkCase{"HardCoreAiming", SceneNames::kHardCore, true, false, false, true, 6.0f},
                      WalkCase{"MissionAimingReloading", SceneNames::kSinglePlayer, true, true, false, true, 6.0f},
                      WalkCase{"MissionAimingReloadButton", SceneNames::kSinglePlayer, true, false, true, true, 6.0f},
                      WalkCase{"MissionAimingNothingHeld", SceneNames::kSinglePlayer, true, false, false, false, 6.0f}),
    CaseName());

TEST_F(ThePlayerGameObjectTest, ZoomSetsBothCamerasAndZoomingOutPutsThemAtSixty) {
    Fight();
    scene.avatar->AimCameraZoom(40.0f, true);
    EXPECT_EQ(scene.avatar->mainPlayerCamera->fieldOfView(), 40.0f);
    EXPECT_EQ(scene.avatar->weaponClipCamera->fieldOfView(), 40.0f);
    // When zooming out the given value is ignored: 20 is passed in and both cameras still go to
    // 60.
    scene.avatar->AimCameraZoom(20.0f, false);
    EXPECT_EQ(scene.avatar->mainPlayerCamera->fieldOfView(), 60.0f);
    EXPECT_EQ(scene.avatar->weaponClipCamera->fieldOfView(), 60.0f);
}

TEST_F(ThePlayerGameObjectTest, StartRemembersWhereTheAvatarStoodAndClearsTheDeathMark) {
    Utility_MasterClass::playerDied = true;
    Load(SceneNames::kHardCore, [this] {
        scene.Build();
        // The rig is moved inside the builder, before Start records the position, and the avatar's
        // world position follows its parent.
        scene.rig->transform().position({3.0f, 1.0f, -2.0f});
    });
    EXPECT_FALSE(Utility_MasterClass::playerDied);
    EXPECT_EQ(ThePlayerGameObject::Instance.get(), scene.avatar.get());
    EXPECT_NEAR(engine::Vector3::Distance(ThePlayerGameObject::startPosition, {3.0f, 1.0f, -2.0f}), 0.0f, 1e-5f);
    scene.avatar->SetPOsition({10.0f, 0.0f, 4.0f});
    EXPECT_NEAR(engine::Vector3::Distance(scene.avatar->GetPosition(), {10.0f, 0.0f, 4.0f}), 0.0f, 1e-5f);
    EXPECT_EQ(scene.avatar->PlacerPosition(), nullptr);
    EXPECT_EQ(scene.avatar->GetRigidVelocity(), 0.0f);
}

TEST_F(ThePlayerGameObjectTest, InstanceReadsNullOnceTheSceneIsGone) {
    Fight();
    EXPECT_TRUE(ThePlayerGameObject::Instance);
    // Loading another scene ends the first one. The static Instance must then test false rather
    // than point at a destroyed avatar.
    Load("_Empty", [] {});
    EXPECT_FALSE(ThePlayerGameObject::Instance);
}

}  // namespace
