/*
 * Checks what a press of Left Alt and a direct call of MakeHeadshot do to standing walkers: how
 * many go down, what the player's record gains and how the streak of consecutive head shots moves.
 * Build comes first in each test, since it loads the scene and fills the handles that the later
 * steps read. The table varies the flag, the number of zombies and the route of the call; the two
 * tests after it look at the pay and at the repeated warning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DevToolsFixture.h"
#include "data/Player_Data.h"
#include "menu/MakeHeadshots_UtilityTesting.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/RewardHud.h"
#include "scenes/ZombiePrefab.h"
#include "support/CaseName.h"
#include "world/ScoringManager.h"
#include "world/Walking_13.h"

namespace {

// The head-shot key among real zombies held where they stand, with the kill pop-up that pays.
class HeadshotKeyTest : public DevToolsFixture {
protected:
    void Build(bool featureEnabled, int zombieCount) {
        Scene_Manager::activeSceneName = SceneNames::kDevTools;
        LoadScene(SceneNames::kDevTools, [this, featureEnabled, zombieCount] {
            RewardHud::Build();
            for (int i = 0; i < zombieCount; ++i) {
                engine::GameObject* root = ZombiePrefab::Build(ZombieType::Walker);
                // Walkers stand 2 apart along x at the same depth: the first at x = 0, the second
                // at x = 2.
                root->transform().position({2.0f * static_cast<float>(i), 0.0f, 4.0f});
                root->GetComponent<Walking_13>()->hipMnplComponRigidBody->constraints(
                    engine::RigidbodyConstraints::FreezePosition | engine::RigidbodyConstraints::FreezeRotation);
                zombies.push_back(root->GetComponent<Zombie_Manager_Script>());
            }
            auto* tool = engine::GameObject::Create("Developer Keys")->AddComponent<MakeHeadshots_UtilityTesting>();
            // Set while the scene is still loading, so the flag is in place before Frames(1) runs.
            tool->featureEnabled = featureEnabled;
            keys = tool;
        });
        Frames(1);
    }
    int Fallen() const {
        // The handle is tested before it is read, so an empty one counts as not fallen.
        return static_cast<int>(std::count_if(zombies.begin(), zombies.end(),
                                              [](const auto& zombie) { return zombie && zombie->alreadyDown; }));
    }
    int Warnings(const std::string& part) const {
        return static_cast<int>(std::count_if(warnings.begin(), warnings.end(), [&part](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }

    std::vector<engine::Handle<Zombie_Manager_Script>> zombies;
    engine::Handle<MakeHeadshots_UtilityTesting> keys;
};

struct KeyCase {
    const char* name;
    bool featureEnabled;
    int zombies;
    bool byKey;  // else the scene's call
    // Also the expected head-shot total in the record, as each fallen zombie must be credited
    // exactly once.
    int fallen;
    int streak;
};

class HeadshotKey : public HeadshotKeyTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(HeadshotKey, StrikesTheZombieOnlyWhereItMay) {
    const KeyCase& c = GetParam();
    Build(c.featureEnabled, c.zombies);
    // The flag guards the key alone: with featureEnabled false and one zombie, the key fells 0 and
    // the direct call fells 1.
    if (c.byKey) Press(engine::KeyCode::LeftAlt);
    else keys->MakeHeadshot();
    EXPECT_EQ(Fallen(), c.fallen);
    EXPECT_EQ(Player_Data::TotalHeadShots(), c.fallen);
    EXPECT_EQ(ScoringManager::consecutiveHeadshots, c.streak);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeadshotKey,
    ::testing::Values(KeyCase{"LeftAltScoresAHeadShotWhereTheSceneEnablesIt", true, 1, true, 1, 1},
                      KeyCase{"LeftAltDoesNothingWhileTheFeatureIsOff", false, 1, true, 0, 0},
                      KeyCase{"LeftAltWithNoZombieDoesNothing", true, 0, true, 0, 0},
                      KeyCase{"TheScenesCallScoresWithoutTheFlag", false, 1, false, 1, 1},
                      KeyCase{"TheScenesCallWithNoZombieDoesNothing", false, 0, false, 0, 0},
                      KeyCase{"OnlyTheFirstZombieHeadIsStruck", true, 2, true, 1, 1}),
    CaseName());

TEST_F(HeadshotKeyTest, TheKillIsPaidAtTheStreakAsItStoodAndTheStreakRisesAfter) {
    Build(true, 1);
    // A streak of 2 tells the two orders apart: paying first gives 15 * 2 = 30, raising the streak
    // first would give 15 * 3 = 45.
    ScoringManager::consecutiveHeadshots = 2;
    const int shards = Player_Data::Shards();
    Press(engine::KeyCode::LeftAlt);
    // A walker's head shot is worth 15, times the streak before this shot.
    EXPECT_EQ(Player_Data::Shards() - shards, 30);
    EXPECT_EQ(ScoringManager::consecutiveHeadshots, 3);
    // The highest streak is also taken before the rise, so it reads 2 while the streak is already
    // 3.
    EXPECT_EQ(ScoringManager::inLevelHighestConsecutive, 2);
}

TEST_F(HeadshotKeyTest, WithNoZombieTheKeySaysSoOnceAndNothingElseHappens) {
    Build(true, 0);
    const int shards = Player_Data::Shards();
    Press(engine::KeyCode::LeftAlt);
    // The second press finds no zombie either but must add no second warning.
    Press(engine::KeyCode::LeftAlt);
    EXPECT_EQ(Warnings("no zombie head"), 1);
    EXPECT_EQ(Player_Data::Shards(), shards);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
