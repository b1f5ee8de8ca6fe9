/*
 * Checks the portal core through a mission: its hit points by tier, the warnings as they run low,
 * the damage it refuses, and what its destruction pays and sets off. Mission builds the scene; a
 * test then strikes with DamagePortal and reads PortalStats, Player_Data and the static flags of
 * Utility_MasterClass. Hit points can be read straight after a blow, but the health text and the
 * effects of a victory are read only once at least one frame has passed.
 */
#include <gtest/gtest.h>

#include "ZombieScene.h"
#include "data/SceneNames.h"
#include "data/Utility_MasterClass.h"
#include "support/CaseName.h"
#include "world/DisplayScore_SinglePlayer.h"
#include "world/PortalStats.h"

namespace {

// A mission at a tier with its core, its end panel and, where asked, zombies ahead.
class PortalFight : public ZombieScene {
protected:
    // The tier is set before the fight because the core takes its hit points from it as it starts.
    // standing is only added to, so a test that asks for zombies calls this once.
    void Mission(int tier, const char* scene = SceneNames::kSinglePlayer, int zombies = 0) {
        Player_Data::Tier(tier);
        Fight(scene, [this, zombies] {
            engine::GameObject* object = engine::GameObject::Create("Portal");
            portal = object->AddComponent<PortalStats>();
            portal->portalHealthText = object->AddComponent<engine::Text>();
            engine::GameObject* body = engine::GameObject::Create("Core");
            portal->portalCOreItself = body;
            panel = engine::GameObject::Create("Panel")->AddComponent<DisplayScore_SinglePlayer>();
            for (int i = 0; i < zombies; ++i) standing.emplace_back(Zombie({static_cast<float>(i) * 2.0f, 0.0f, 4.0f}));
        });
        Frames(1);
    }
    engine::Handle<PortalStats> portal;
    engine::Handle<DisplayScore_SinglePlayer> panel;
    std::vector<engine::Handle<Zombie_Manager_Script>> standing;
};

// The core a fight starts with at each tier, and how destroyed 600 damage leaves it.
struct StartCase {
    const char* name;
    int tier;
    int maxHitPoints;
    float destroyedAfter600;
};

class CoreStart : public PortalFight, public ::testing::WithParamInterface<StartCase> {};

TEST_P(CoreStart, HoldsTierTimesAThousand) {
    const StartCase& c = GetParam();
    Mission(c.tier);
    EXPECT_EQ(portal->GetMaxHealth(), c.maxHitPoints);
    EXPECT_EQ(portal->GetHealth(), c.maxHitPoints);
    portal->DamagePortal(600);
    // 600 damage to a core of 3000 is 20 percent. At tier zero, which holds 200 instead of
    // nothing, the same damage gives 300: the percentage is not capped at 100.
    EXPECT_FLOAT_EQ(portal->GetDestroyedPercentage(), c.destroyedAfter600);
}

INSTANTIATE_TEST_SUITE_P(Table, CoreStart,
                         ::testing::Values(StartCase{"TierZeroHolds200", 0, 200, 300.0f},
                                           StartCase{"TierThreeHolds3000", 3, 3000, 20.0f},
                                           StartCase{"TierSixHolds6000", 6, 6000, 10.0f}),
                         CaseName());

TEST_F(PortalFight, OnlyAMissionCountsAsOne) {
    Mission(2);
    EXPECT_EQ(Player_Data::Mission(), 1);
    Mission(2, SceneNames::kHardCore);
    Mission(2, SceneNames::kLazyMode);
    EXPECT_EQ(Player_Data::Mission(), 1);
}

// The warning for hit points left at a head-shot streak.
struct WarningCase {
    const char* name;
    float hitPoints;
    int streak;
    const char* text;
};

class CoreWarning : public ::testing::TestWithParam<WarningCase> {};

TEST_P(CoreWarning, NamesWhatCanFinishTheCore) {
    EXPECT_EQ(PortalStats::Warning(GetParam().hitPoints, GetParam().streak), GetParam().text);
}

// The reach of a head shot grows with the streak: at streak 0 it covers 12 but not 15, at streak 3
// it covers 40 but not 45. Hit points low enough for a plain kill, such as 5, are named as a kill
// instead.
INSTANTIATE_TEST_SUITE_P(Table, CoreWarning,
                         ::testing::Values(WarningCase{"TwelveAtStreak0IsAHeadshot", 12, 0, "Critical Headshot"},
                                           WarningCase{"FiveIsAKill", 5, 0, "Critical Kill"},
                                           WarningCase{"OneIsAKill", 1, 0, "Critical Kill"},
                                           WarningCase{"FortyBelowStreak3", 40, 3, "Critical Headshot"},
                                           WarningCase{"FortyFiveAtStreak3IsSafe", 45, 3, ""},
                                           WarningCase{"FifteenIsSafe", 15, 0, ""},
                                           WarningCase{"FourHundredIsSafe", 400, 0, ""}),
                         CaseName());

TEST_F(PortalFight, TheTextWarnsAndMarksTheCoreCritical) {
    Mission(1);
    portal->DamagePortal(988);
    Frames(1);
    EXPECT_EQ(portal->portalHealthText->text(), "Critical Headshot");
    EXPECT_TRUE(Utility_MasterClass::critical);
}

TEST_F(PortalFight, ASafeCoreShowsItsHitPointsAndKeepsTheWarningState) {
    Mission(1);
    // Set by hand to show that a core without a warning does not clear the flag; 400 left gives
    // the plain number as text.
    Utility_MasterClass::critical = true;
    portal->DamagePortal(600);
    Frames(1);
    EXPECT_EQ(portal->portalHealthText->text(), "400");
    EXPECT_TRUE(Utility_MasterClass::critical);
}

// Whether damage reaches the core.
struct RefusalCase {
    const char* name;
    const char* scene;
    int tier;
    bool critical;
    bool nuke;
    int damageTaken;
};

class CoreRefusal : public PortalFight, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CoreRefusal, TakesDamageUnlessRefused) {
    const RefusalCase& c = GetParam();
    Mission(c.tier, c.scene);
    // The flags are set after the first frame and no further frame passes before the blow, so
    // nothing else changes them in between.
    Utility_MasterClass::critical = c.critical;
    Utility_MasterClass::nukeActivated = c.nuke;
    portal->DamagePortal(30);
    EXPECT_EQ(portal->damageTaken, c.damageTaken);
    EXPECT_EQ(portal->GetHealth(), portal->GetMaxHealth() - c.damageTaken);
}

// At tier ten a blow is refused when the core is critical and no nuke is active. The three cases
// after that one each change one condition, the nuke, the critical state or the tier, and the
// damage counts again.
INSTANTIATE_TEST_SUITE_P(
    Table, CoreRefusal,
    ::testing::Values(RefusalCase{"HardCoreIgnoresIt", SceneNames::kHardCore, 3, false, false, 0},
                      RefusalCase{"TierTenCriticalWithoutNukeIgnoresIt", SceneNames::kSinglePlayer, 10, true, false, 0},
                      RefusalCase{"TierTenCriticalWithNukeTakesIt", SceneNames::kSinglePlayer, 10, true, true, 30},
                      RefusalCase{"TierTenSafeTakesIt", SceneNames::kSinglePlayer, 10, false, false, 30},
                      RefusalCase{"TierNineCriticalTakesIt", SceneNames::kSinglePlayer, 9, true, false, 30}),
    CaseName());

// What a victory pays at the tier it is won at.
struct VictoryCase {
    const char* name;
    int tier;
    int shards;
    int cores;
};

class CoreVictory : public PortalFight, public ::testing::WithParamInterface<VictoryCase> {};

TEST_P(CoreVictory, PaysOnceAndRaisesTheTier) {
    const VictoryCase& c = GetParam();
    Mission(c.tier);
    const int shards = Player_Data::Shards();
    Player_Data::syncedPlayer = true;
    portal->DamagePortal(portal->GetMaxHealth());
    Frames(3);
    portal->DamagePortal(50);  // after the victory: lower, and nothing more
    Frames(3);
    EXPECT_EQ(Player_Data::Shards() - shards, c.shards);
    // Cores are compared as a plain count, unlike shards, so the player must start with none.
    EXPECT_EQ(Player_Data::PowerCores(), c.cores);
    EXPECT_EQ(Player_Data::Tier(), c.tier + 1);
    EXPECT_FALSE(Player_Data::syncedPlayer);
    EXPECT_TRUE(Utility_MasterClass::gameOver);
    EXPECT_FALSE(Utility_MasterClass::spawnEnemies);
    EXPECT_FALSE(portal->portalCOreItself->activeSelf());
    EXPECT_EQ(Utility_MasterClass::lastInfoText, PortalStats::kVictoryTip);
}

// Shards are the tier times 1000, except 700 at tier zero. The core is paid up to tier ten and no
// longer at eleven.
INSTANTIATE_TEST_SUITE_P(Table, CoreVictory,
                         ::testing::Values(VictoryCase{"TierZeroPays700AndACore", 0, 700, 1},
                                           VictoryCase{"TierFivePays5000AndACore", 5, 5000, 1},
                                           VictoryCase{"TierTenPays10000AndACore", 10, 10000, 1},
                                           VictoryCase{"TierElevenPays11000AndNoCore", 11, 11000, 0}),
                         CaseName());

TEST_F(PortalFight, TheVictoryFellsEveryStandingZombieOnce) {
    Mission(1, SceneNames::kSinglePlayer, 3);
    standing[0]->ReduceHealth(1000);  // already fallen: not paid again
    const int kills = Player_Data::_inLevelKills;
    portal->DamagePortal(1000);
    Frames(1);
    for (const auto& zombie : standing) EXPECT_TRUE(zombie->alreadyDown);
    EXPECT_EQ(Player_Data::_inLevelKills - kills, 2);
}

TEST_F(PortalFight, ThePanelOpensFiveSecondsLaterOnGameTime) {
    Mission(1);
    portal->DamagePortal(1000);
    Frames(1);
    engine::Time::timeScale(0.0f);
    // 600 frames of 0.02 s are 12 s, well past the delay, so a wait counted in real time would
    // open the panel here.
    Frames(600, 0.02);  // paused: nothing happens
    EXPECT_EQ(panel->timesShown, 0);
    engine::Time::timeScale(1.0f);
    // After the pause 240 frames make 4.8 s and the next 20 bring it to 5.2 s, which puts the
    // five-second mark between the two readings.
    Frames(240, 0.02);
    EXPECT_EQ(panel->timesShown, 0);
    Frames(20, 0.02);
    EXPECT_EQ(panel->timesShown, 1);
    EXPECT_TRUE(panel->shownAsVictory);
}

}  // namespace
