/*
 * Pins down what DetermineScore pays and counts for a kill, given the zombie's kind, the part hit,
 * the streak and the active scene. Its results are spread over static state: SCORE, the player's
 * shards and kill counts, the streak records, the skill progress and the portal's damage. The
 * table covers single payments from a fresh fixture, and the Scoring tests cover what builds up
 * over several calls or survives a reset. The inputs are globals too, so each must be set before
 * the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "WorldFixture.h"
#include "data/SceneNames.h"
#include "support/CaseName.h"

namespace {

// One kill paid in a scene at a streak, and what it must have paid and counted.
struct ScoreCase {
    const char* name;
    // 0 is a body hit and 1 a head hit; the streak multiplies head hits alone.
    int body0head1;
    ZombieType kind;
    int streak;
    const char* scene;
    bool endgame;
    int score;       // SCORE after the payment
    int shards;      // Shards gained
    int portal;      // damage to the portal core
    int kills;       // KillCount and _inLevelKills gained
    int headShots;   // TotalHeadShots and _inLevelHeadshots gained
};

class ScoreTable : public WorldFixture, public ::testing::WithParamInterface<ScoreCase> {};
class Scoring : public WorldFixture {};

TEST_P(ScoreTable, PaysAndCountsTheKill) {
    const ScoreCase& c = GetParam();
    // The portal is built for each row, whatever its scene, so a 0 in the portal column means that
    // it was spared and not that it was absent.
    Load(c.scene, [] { engine::GameObject::Create("Portal")->AddComponent<PortalStats>(); });
    Scene_Manager::activeSceneName = c.scene;
    ScoringManager::consecutiveHeadshots = c.streak;
    ScoringManager::endgame = c.endgame;
    // No paying row comes to 7, so a 7 afterwards proves that SCORE was not written, unlike the
    // menu rows, which set it to 0.
    ScoringManager::SCORE = 7;  // the last kill's score
    Player_Data::syncedPlayer = true;
    const int shards = Player_Data::Shards();

    ScoringManager::DetermineScore(c.body0head1, c.kind);

    EXPECT_EQ(ScoringManager::SCORE, c.score);
    EXPECT_EQ(Player_Data::Shards() - shards, c.shards);
    EXPECT_EQ(PortalStats::Instance->damageTaken, c.portal);
    EXPECT_EQ(Player_Data::KillCount(), c.kills);
    EXPECT_EQ(Player_Data::_inLevelKills, c.kills);
    EXPECT_EQ(Player_Data::TotalHeadShots(), c.headShots);
    EXPECT_EQ(Player_Data::_inLevelHeadshots, c.headShots);
    // A counted kill marks the record as not synced; a kill that is not counted must leave the
    // flag alone.
    EXPECT_EQ(Player_Data::syncedPlayer, c.kills == 0);
}

const char* const kHardCore = SceneNames::kHardCore;
const char* const kMission = SceneNames::kSinglePlayer;
const char* const kMenu = SceneNames::kMenu;

// A head pays its base times the streak: walker 15, baller 20, shooter 25, speeder 50, so a
// speeder at streak 3 gives 150. A body pays a flat 5, 25, 10 or 3 in the same order, and the
// walker row at streak 3 still gives 5. In a mission the portal takes the score as damage. The
// menu pays 0 yet counts the kill, while bombers, fliers, menu zombies and any kill after the end
// are neither paid nor counted.
INSTANTIATE_TEST_SUITE_P(
    Table, ScoreTable,
    ::testing::Values(
        ScoreCase{"WalkerHeadAtStreak1", 1, ZombieType::Walker, 1, kHardCore, false, 15, 15, 0, 1, 1},
        ScoreCase{"WalkerHeadAtStreak4", 1, ZombieType::Walker, 4, kHardCore, false, 60, 60, 0, 1, 1},
        ScoreCase{"WalkerHeadAtStreak0PaysNothing", 1, ZombieType::Walker, 0, kHardCore, false, 0, 0, 0, 1, 1},
        ScoreCase{"WalkerBody", 0, ZombieType::Walker, 3, kHardCore, false, 5, 5, 0, 1, 0},
        ScoreCase{"BallerBody", 0, ZombieType::Baller, 0, kHardCore, false, 25, 25, 0, 1, 0},
        ScoreCase{"BallerHeadAtStreak2", 1, ZombieType::Baller, 2, kHardCore, false, 40, 40, 0, 1, 1},
        ScoreCase{"ShooterBody", 0, ZombieType::Shooter, 0, kHardCore, false, 10, 10, 0, 1, 0},
        ScoreCase{"ShooterHeadAtStreak1", 1, ZombieType::Shooter, 1, kHardCore, false, 25, 25, 0, 1, 1},
        ScoreCase{"SpeederBodyInMission", 0, ZombieType::Speeder, 0, kMission, false, 3, 3, 3, 1, 0},
        ScoreCase{"SpeederHeadAtStreak3InMission", 1, ZombieType::Speeder, 3, kMission, false, 150, 150, 150, 1, 1},
        ScoreCase{"WalkerHeadInMenuPaysZeroButCounts", 1, ZombieType::Walker, 2, kMenu, false, 0, 0, 0, 1, 1},
        ScoreCase{"WalkerBodyInMenuPaysZeroButCounts", 0, ZombieType::Walker, 0, kMenu, false, 0, 0, 0, 1, 0},
        ScoreCase{"BomberKeepsTheLastScore", 1, ZombieType::Bomber, 2, kMission, false, 7, 0, 0, 0, 0},
        ScoreCase{"FlierKeepsTheLastScore", 0, ZombieType::Flier, 0, kMission, false, 7, 0, 0, 0, 0},
        ScoreCase{"MenuZombieBody", 0, ZombieType::MenuZombie, 0, kMenu, false, 7, 0, 0, 0, 0},
        ScoreCase{"HeadAfterTheEndPaysNothing", 1, ZombieType::Walker, 2, kHardCore, true, 7, 0, 0, 0, 0},
        ScoreCase{"BodyAfterTheEndPaysNothing", 0, ZombieType::Baller, 0, kMission, true, 7, 0, 0, 0, 0}),
    CaseName());

TEST_F(Scoring, ANewFightBestBelowTheRecordLeavesTheRecord) {
    Player_Data::HighestHeadStreak(9);
    // DetermineScore reads the streak without raising it, so the test sets the value that the hit
    // would have left. A streak of 3 is this fight's best but stays under the record of 9; the 12
    // further down beats both.
    ScoringManager::consecutiveHeadshots = 3;
    ScoringManager::DetermineScore(1, ZombieType::Walker);
    EXPECT_EQ(ScoringManager::inLevelHighestConsecutive, 3);
    EXPECT_EQ(Player_Data::_inLevelLMHeadStreak, 3);
    EXPECT_EQ(Player_Data::HighestHeadStreak(), 9);
    ScoringManager::consecutiveHeadshots = 12;
    ScoringManager::DetermineScore(1, ZombieType::Walker);
    EXPECT_EQ(Player_Data::HighestHeadStreak(), 12);
    EXPECT_EQ(Player_Data::_inLevelLMHeadStreak, 12);
}

TEST_F(Scoring, ElevenHeadShotPaymentsMakeOneSkillUpgradePoint) {
    ScoringManager::consecutiveHeadshots = 1;
    for (int i = 0; i < 10; ++i) ScoringManager::DetermineScore(1, ZombieType::Walker);
    EXPECT_EQ(Player_Data::_skillUpgradePoints, 0);
    // Progress is already above 1 after ten payments, yet the point comes with the next one. That
    // payment sets progress to exactly 0, so the surplus is not carried over. The last kill is a
    // speeder, so the kinds share one progress.
    EXPECT_GT(Player_Data::_skillPoints, 1.0f);
    ScoringManager::DetermineScore(1, ZombieType::Speeder);
    EXPECT_EQ(Player_Data::_skillUpgradePoints, 1);
    EXPECT_EQ(Player_Data::_skillPoints, 0.0f);
}

TEST_F(Scoring, AMissionWithoutItsCoreStillPaysAndWarnsOnce) {
    // The active scene is a mission, but no PortalStats was created. Both body kills must still
    // pay 5 each, and the second must not repeat the warning.
    Scene_Manager::activeSceneName = SceneNames::kSinglePlayer;
    const int shards = Player_Data::Shards();
    ScoringManager::DetermineScore(0, ZombieType::Walker);
    ScoringManager::DetermineScore(0, ZombieType::Walker);
    EXPECT_EQ(Player_Data::Shards() - shards, 10);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(Scoring, TheResetLeavesThePendingKillsAndSkillProgress) {
    // Each value starts away from its cleared state, so a reset that goes too far shows up as
    // clearly as one that misses a field.
    ScoringManager::SCORE = 40;
    ScoringManager::timesToDisplayAnimation = 2;
    ScoringManager::endgame = true;
    ScoringManager::consecutiveHeadshots = 5;
    ScoringManager::inLevelHighestConsecutive = 5;
    Player_Data::_skillPoints = 0.5f;
    Player_Data::_skillUpgradePoints = 3;
    Player_Data::_inLevelHeadshots = 4;
    Player_Data::_inLevelLMHeadStreak = 5;
    ScoringManager::ResetPlayerIngameKillsAndScore();
    EXPECT_EQ(ScoringManager::SCORE, 40);
    EXPECT_EQ(ScoringManager::timesToDisplayAnimation, 2);
    EXPECT_EQ(Player_Data::_skillPoints, 0.5f);
    EXPECT_EQ(Player_Data::_skillUpgradePoints, 3);
    // Were the flag to survive the reset, kills in the next fight would pay nothing, as the rows
    // after the end show.
    EXPECT_FALSE(ScoringManager::endgame);
    EXPECT_EQ(ScoringManager::consecutiveHeadshots, 0);
    EXPECT_EQ(ScoringManager::inLevelHighestConsecutive, 0);
    EXPECT_EQ(Player_Data::_inLevelHeadshots, 0);
    EXPECT_EQ(Player_Data::_inLevelLMHeadStreak, 0);
}

TEST_F(Scoring, ARandomPickFromAnEmptyListIsZero) {
    // An empty list has no valid index to draw, so the answer must be a plain 0.
    EXPECT_EQ(ScoringManager::GetRandomNumber({}), 0);
    EXPECT_EQ(ScoringManager::GetRandomNumber({4}), 4);
}

}  // namespace
