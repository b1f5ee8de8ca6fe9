/*
 * Sets up supply boxes, a shard and a melee blade in scenes built through SkillFight, and checks
 * what a shot, touch or strike pays and that it pays once. The builders fill engine handles, which
 * the tests use afterwards and which read false once their object is gone. Shots and blade touches
 * are direct calls to GetBullets and OnTriggerEnter, while the shard test leaves contact to the
 * running frames. Results are read from class-wide state such as Player_Data, ScoringManager and
 * EndGameSinglePlayer, so a test sets its starting value, or reads it, before the action.
 */
#include <gtest/gtest.h>

#include "SkillScene.h"
#include "combat/AddAmmoHealth.h"
#include "combat/AddShardsToPlayer.h"
#include "combat/LookAtPlayer.h"
#include "combat/Meele_HitDetection.h"
#include "data/Player_Data.h"
#include "data/Utility_MasterClass.h"
#include "menu/UpgradeSupplyBox.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/ShardPrefab.h"
#include "scenes/SupplyBoxPrefab.h"
#include "support/CaseName.h"
#include "world/EndGameSinglePlayer.h"

namespace {

// BoxFight has to run first in a test: until then the box and target handles are empty and there
// is no holder for Reserve to ask.
class SupplyBoxTest : public SkillScene {
protected:
    void BoxFight() {
        Player_Data::PrimaryWeaponSlot(1);
        SkillFight([this] {
            weapons.Build();
            box = engine::Instantiate(engine::Prefab(SupplyBoxPrefab::kName), {0.0f, 2.2f, 5.0f},
                                      engine::Quaternion::identity())
                      ->GetComponent<AddAmmoHealth>();
        });
        Frames(2);
        target = box->gameObject().GetComponentInChildren<LookAtPlayer>();
    }
    int Reserve() { return weapons.holder->GetActiveWeapon()->AmmoInStock(); }

    HolderScene weapons;
    engine::Handle<AddAmmoHealth> box;
    engine::Handle<LookAtPlayer> target;
};

TEST_F(SupplyBoxTest, TwoShotsGiveTheAmmunitionOnceAndTheBoxGoesThreeSecondsLater) {
    BoxFight();
    ASSERT_TRUE(target);
    const int before = Reserve();
    target->GetBullets();
    target->GetBullets();
    EXPECT_EQ(Reserve(), before + AddAmmoHealth::AmmoGiven());
    // Without this, a gift of zero would satisfy the line above even if the box gave nothing.
    EXPECT_GT(AddAmmoHealth::AmmoGiven(), 0);
    EXPECT_TRUE(box->props->activeSelf());
    Frames(1);
    EXPECT_FALSE(box->joint);
    // Brackets the three seconds: with the single frame above, the box is still there at about
    // 2.87 s and gone at about 3.07 s.
    Seconds(2.85f);
    EXPECT_TRUE(box);
    Seconds(0.2f);
    EXPECT_FALSE(box);
}

TEST_F(SupplyBoxTest, UnshotItFloatsFifteenSecondsAndIsGoneHalfASecondAfter) {
    BoxFight();
    const float floating = box->transform().position().y;
    Seconds(15.3f);
    ASSERT_TRUE(box);
    // The tolerance allows a slight drift in height but not a fall from where the box spawned.
    EXPECT_NEAR(box->transform().position().y, floating, 0.3f);
    Seconds(0.4f);
    EXPECT_FALSE(box);
}

TEST_F(SupplyBoxTest, ItsTargetFacesThePlayer) {
    BoxFight();
    Frames(1);
    // From the box's spawn point (0, 2.2, 5), a unit direction to the origin has z of about -0.92,
    // so the bound leaves room for the downward tilt.
    EXPECT_LT(target->transform().forward().z, -0.8f);
}

// The base's hit points after a repair.
struct RepairCase {
    const char* name;
    // The expected result is hitPoints + repair, capped at start: 95 + 10 would be 105, so it
    // stops at 100.
    int hitPoints, repair, start, after;
};

class BaseRepairTest : public ::testing::TestWithParam<RepairCase> {};

TEST_P(BaseRepairTest, NeverRisesAboveWhatTheBaseStartedWith) {
    const RepairCase& c = GetParam();
    EXPECT_EQ(AddAmmoHealth::RepairedBase(c.hitPoints, c.repair, c.start), c.after);
}

INSTANTIATE_TEST_SUITE_P(Bases, BaseRepairTest,
                         ::testing::Values(RepairCase{"WellBelowTheStart", 50, 10, 100, 60},
                                           RepairCase{"JustBelowTheStart", 95, 10, 100, 100},
                                           RepairCase{"AtTheStart", 100, 10, 100, 100}),
                         CaseName());

// The base a shot box mends, from the hit points it holds, never above what it started with.
struct ShotRepairCase {
    const char* name;
    int hitPoints, start, after;
};

class SupplyBoxRepair : public SupplyBoxTest, public ::testing::WithParamInterface<ShotRepairCase> {};

TEST_P(SupplyBoxRepair, TwoShotsMendTheBaseOnce) {
    const ShotRepairCase& c = GetParam();
    BoxFight();
    ASSERT_TRUE(target);
    // Assigned after BoxFight so that nothing the scene's start writes can replace them. With a
    // repair of 20, a base at 50 ends at 70, where mending twice would give 90; one at -30 ends at
    // -10, as the result is not raised to zero.
    UpgradeSupplyBox::baseCurrentValue = 20;
    EndGameSinglePlayer::baseHitPOints = c.hitPoints;
    Utility_MasterClass::baseHitpointsStart = c.start;
    target->GetBullets();
    target->GetBullets();
    EXPECT_EQ(EndGameSinglePlayer::baseHitPOints, c.after);
    // The hit points are static and outlive the scene, so they are reset before the next case.
    EndGameSinglePlayer::ResetStaticState();
}

INSTANTIATE_TEST_SUITE_P(Bases, SupplyBoxRepair,
                         ::testing::Values(ShotRepairCase{"WellBelowTheStart", 50, 100, 70},
                                           ShotRepairCase{"NearTheStartStopsThere", 95, 100, 100},
                                           ShotRepairCase{"FallenBelowZero", -30, 100, -10}),
                         CaseName());

class ShardTest : public SkillScene {};

TEST_F(ShardTest, TwoPlayerCollidersWalkingInTogetherPayOneShard) {
    engine::Handle<AddShardsToPlayer> shard;
    SkillFight([&] {
        engine::GameObject& body = avatar.avatar->gameObject();
        // Both spheres sit on the one player body, so the shard at its feet can be entered twice;
        // the total must still rise by just one.
        body.AddComponent<engine::SphereCollider>()->center({0.0f, 0.5f, 0.0f});
        body.AddComponent<engine::SphereCollider>()->center({0.0f, 1.2f, 0.0f});
        shard = engine::Instantiate(engine::Prefab(ShardPrefab::kName), {0.0f, 0.0f, 0.0f},
                                    engine::Quaternion::identity())
                    ->GetComponent<AddShardsToPlayer>();
    });
    const int before = Player_Data::Shards();
    Frames(3);
    EXPECT_EQ(Player_Data::Shards(), before + 1);
    EXPECT_FALSE(shard);
}

// The melee blade's first touch of a swing.
class MeleeHitTest : public SkillScene {
protected:
    void BladeFight() {
        SkillFight([this] {
            engine::GameObject* object = engine::GameObject::Create("Blade");
            blade = object->AddComponent<Meele_HitDetection>();
            zombie = Zombie({0.0f, 1.0f, 2.0f});
            wall = engine::GameObject::Create("Wall")->AddComponent<engine::SphereCollider>();
        });
        Frames(1);
        engine::GameObject& root = zombie->gameObject();
        // Looks only at the root's direct children and tells the parts apart by tag; the handles
        // stay empty if no tag matches, which the asserts below catch.
        for (int i = 0; i < root.childCount(); ++i) {
            engine::GameObject* part = root.child(i);
            if (part->CompareTag(Zombie_Manager_Script::kHeadTag)) head = part->GetComponent<engine::Collider>();
            if (part->CompareTag(Zombie_Manager_Script::kBodyTag)) body = part->GetComponent<engine::Collider>();
        }
        ASSERT_TRUE(head);
        ASSERT_TRUE(body);
    }
    // Switching the blade off and on begins a new swing, after which the next touch counts as a
    // first one again.
    void Swing() {
        blade->gameObject().SetActive(false);
        blade->gameObject().SetActive(true);
    }

    engine::Handle<Meele_HitDetection> blade;
    engine::Handle<Zombie_Manager_Script> zombie;
    engine::Handle<engine::Collider> wall, head, body;
};

TEST_F(MeleeHitTest, AHeadIsAHeadShotKillAndRaisesTheStreak) {
    BladeFight();
    // Starting from 2 shows that the streak is raised by one, not set to 1.
    ScoringManager::consecutiveHeadshots = 2;
    blade->OnTriggerEnter(*head);
    EXPECT_TRUE(zombie->alreadyDown);
    EXPECT_EQ(ScoringManager::consecutiveHeadshots, 3);
}

TEST_F(MeleeHitTest, ABodyTakesFiftyAndBreaksTheStreakOncePerSwing) {
    BladeFight();
    ScoringManager::consecutiveHeadshots = 2;
    blade->OnTriggerEnter(*body);
    blade->OnTriggerEnter(*body);
    // The second touch belongs to the same swing and takes nothing: 100 - 50 leaves 50. The touch
    // after Swing takes the other 50 and fells the zombie.
    EXPECT_EQ(zombie->zombieHealth, 50);
    EXPECT_EQ(ScoringManager::consecutiveHeadshots, 0);
    Swing();
    blade->OnTriggerEnter(*body);
    EXPECT_TRUE(zombie->alreadyDown);
}

TEST_F(MeleeHitTest, ASwingThatFirstTouchesSomethingElseHitsNothing) {
    BladeFight();
    // The wall uses up the swing's first touch, so the head that follows is ignored.
    blade->OnTriggerEnter(*wall);
    blade->OnTriggerEnter(*head);
    EXPECT_FALSE(zombie->alreadyDown);
}

TEST_F(MeleeHitTest, AFallenZombieIsNotStruckOrPaidAgain) {
    BladeFight();
    blade->OnTriggerEnter(*head);
    Frames(30);
    // Read half a second after the first strike, so a kill counted in those frames is already
    // included. The new swing then rules out the once-per-swing limit as the reason the count
    // stays put.
    const int kills = Player_Data::KillCount();
    Swing();
    blade->OnTriggerEnter(*head);
    Frames(30);
    EXPECT_EQ(Player_Data::KillCount(), kills);
}

}  // namespace
