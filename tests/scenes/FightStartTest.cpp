/*
 * Loads the small test fight and checks that it clears the previous fight's leftovers and that its
 * HUD follows the static counters. The tests write those counters directly, step one frame so that
 * the HUD can pick them up, and read the texts and marks back from the components. Leftovers are
 * written before the load and live changes after it. The static state is reset on both sides of a
 * test, as it would otherwise reach the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FightTestScene.h"
#include "combat/PlayerStats_LazyMode.h"
#include "combat/ViewFixture.h"
#include "data/Player_Data.h"
#include "data/Utility_MasterClass.h"
#include "platform/ui/Image.h"
#include "scenes/FightHud.h"
#include "scenes/PlayerRigPrefab.h"
#include "scenes/RewardHud.h"
#include "scenes/StreakHud.h"
#include "scenes/ZombiePrefab.h"
#include "world/RewardSystem.h"
#include "world/ScoringManager.h"
#include "world/Zombie_Manager_Script.h"

namespace {

// The test fight as a fight begins: what the last fight left is cleared, and the HUD shows the
// kills, the streak and the pop-up of this one.
class FightStartTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        ScoringManager::ResetStaticState();
        // Chosen before the load, so the rig is armed when the fight starts.
        Player_Data::PrimaryWeaponSlot(4);
        PlayerRigPrefab::Register();
        FightHud::Register();
        FightTestScene::Register();
    }
    void TearDown() override {
        ScoringManager::ResetStaticState();
        Utility_MasterClass::ResetStaticState();
        ViewFixture::TearDown();
    }
    // The single frame after the load lets the HUD update once before a test reads it.
    void Fight() {
        ASSERT_TRUE(runtime->LoadSceneNow(FightTestScene::kName));
        Frames(1);
    }
    // Needs a loaded fight, as the row is read from the stats component found in the scene.
    static std::vector<bool> MarksShown() {
        std::vector<bool> shown;
        for (const auto& mark : engine::FindObjectOfType<PlayerStats_LazyMode>()->headShotHolder)
            shown.push_back(mark->enabled());
        return shown;
    }
    // The expected row for a streak: a count of 2 gives two lit marks and the rest dark. A count
    // above kMarks lights the whole row and never writes past its end.
    static std::vector<bool> FirstShown(int count) {
        std::vector<bool> shown(StreakHud::kMarks, false);
        for (int i = 0; i < count && i < StreakHud::kMarks; ++i) shown[static_cast<std::size_t>(i)] = true;
        return shown;
    }
};

TEST_F(FightStartTest, TheFightStartsWithWhatTheLastOneLeftCleared) {
    // A lost Lazy Mode fight: dead, armoured, the end reached, a streak running.
    Player_Data::_hitPoints = -20;
    // Each leftover differs from its fresh value, so one that is not cleared shows up by name
    // below.
    Player_Data::_inLevelKills = 12;
    Player_Data::_inLevelHeadshots = 5;
    Player_Data::_inLevelLMHeadStreak = 4;
    Utility_MasterClass::playerArmor = 30;
    Utility_MasterClass::gameOver = true;
    Utility_MasterClass::spawnEnemies = false;
    Utility_MasterClass::portalZonedIn = true;
    ScoringManager::endgame = true;
    ScoringManager::consecutiveHeadshots = 4;
    ScoringManager::inLevelHighestConsecutive = 4;
    Fight();
    EXPECT_EQ(Player_Data::_hitPoints, 100);
    EXPECT_EQ(Player_Data::_inLevelKills, 0);
    EXPECT_EQ(Player_Data::_inLevelHeadshots, 0);
    EXPECT_EQ(Player_Data::_inLevelLMHeadStreak, 0);
    EXPECT_EQ(Utility_MasterClass::playerArmor, 0);
    EXPECT_FALSE(Utility_MasterClass::gameOver);
    EXPECT_TRUE(Utility_MasterClass::spawnEnemies);
    EXPECT_FALSE(Utility_MasterClass::portalZonedIn);
    EXPECT_FALSE(ScoringManager::endgame);
    EXPECT_EQ(ScoringManager::consecutiveHeadshots, 0);
    EXPECT_EQ(ScoringManager::inLevelHighestConsecutive, 0);
    EXPECT_EQ(MarksShown(), FirstShown(0));
}

TEST_F(FightStartTest, TheStreakRowShowsOneMarkPerHeadShotInARow) {
    Fight();
    ScoringManager::consecutiveHeadshots = 3;
    Frames(1);
    EXPECT_EQ(MarksShown(), FirstShown(3));
    // Four more than the row has marks: the row must fill up and stop there.
    ScoringManager::consecutiveHeadshots = StreakHud::kMarks + 4;
    Frames(1);
    EXPECT_EQ(MarksShown(), FirstShown(StreakHud::kMarks));
    ScoringManager::consecutiveHeadshots = 0;
    Frames(1);
    EXPECT_EQ(MarksShown(), FirstShown(0));
}

TEST_F(FightStartTest, AHeadShotKillShowsItsScoreTheKillCountAndTheLongShot) {
    Fight();
    engine::GameObject* root = ZombiePrefab::Build(ZombieType::Walker);
    // Set 70 units out along z, for a shot long enough to bring up the long shot text.
    root->transform().position({0.0f, 0.0f, 70.0f});
    Frames(1);
    auto* zombie = root->GetComponent<Zombie_Manager_Script>();
    // Set by hand, and the last check expects the same two marks after the kill.
    ScoringManager::consecutiveHeadshots = 2;
    zombie->ZombiHeadShot();
    Frames(1);
    auto* reward = engine::GameObject::FindWithTag(RewardSystem::kTag)->GetComponent<RewardSystem>();
    EXPECT_EQ(reward->amountOfReward->text(), "+30");
    EXPECT_TRUE(reward->rewardIcon->enabled());
    // A match at position 0 means the text begins with this prefix; the distance after it is left
    // unchecked.
    EXPECT_EQ(zombie->longshot->text().rfind("Longshot: ", 0), 0u);
    EXPECT_EQ(engine::FindObjectOfType<PlayerStats_LazyMode>()->kills->text(), "1");
    EXPECT_EQ(MarksShown(), FirstShown(2));
}

}  // namespace
