/*
 * Checks the texts and effects that close a fight: the panel's heading and counter lines, the zone
 * that zombies push back, and the Lazy mode end with its record of kills. Heading and streak texts
 * come from static functions and are tested without a scene. The other tests build a scene, then
 * call DisplayScore or hand a zombie's collider straight to OnTriggerEnter, and let frames pass
 * where an effect needs time. The kill counters and the record are static, so they are set before
 * the call that reads them.
 */
#include <gtest/gtest.h>

#include "ZombieScene.h"
#include "data/SceneNames.h"
#include "platform/core/Time.h"
#include "support/CaseName.h"
#include "world/DisplayScore_LazyMode.h"
#include "world/DisplayScore_SinglePlayer.h"
#include "world/EndGame_LazyMode.h"
#include "world/FightCounterLines.h"
#include "world/Zome_Manager.h"

namespace {

// The panel's two top lines for how a fight ended, at the tier the record holds by then.
struct HeadingCase {
    const char* name;
    bool victory;
    bool hardCore;
    int tier;
    const char* title;
    const char* core;
};

// HeadingFor works from its arguments alone, so this suite does without the scene fixture.
class PanelHeading : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(PanelHeading, TellsHowTheFightEnded) {
    const HeadingCase& c = GetParam();
    // The cores (3) and the survival time (4:07) are the same for each row, so the expected core
    // line shows which of them was picked, if either.
    const auto heading = DisplayScore_SinglePlayer::HeadingFor(c.victory, c.hardCore, c.tier, 3, "4:07");
    EXPECT_EQ(heading.title, c.title);
    EXPECT_EQ(heading.core, c.core);
}

// Tier 11 has a title and an unlock line of its own, and the rows for 10 and 12 pin down both
// sides of it. The number of cores appears at tiers 5 and 10 but no longer at 12.
INSTANTIATE_TEST_SUITE_P(
    Table, PanelHeading,
    ::testing::Values(
        HeadingCase{"VictoryToTier11", true, false, 11,
                    "Congratulations Warrior!!! You have achieved the ultimate Victory!!! ", "HardCore mode UNLOCKED"},
        HeadingCase{"VictoryToTier12", true, false, 12, "Tier 12 Unlocked", " / "},
        HeadingCase{"VictoryToTier5ShowsTheCoresToSpend", true, false, 5, "Tier 5 Unlocked", "3"},
        HeadingCase{"VictoryToTier10ShowsTheCoresToSpend", true, false, 10, "Tier 10 Unlocked", "3"},
        HeadingCase{"Defeat", false, false, 5, "Defeat!!!", "Didn't get the core."},
        HeadingCase{"HardCoreShowsTheSurvivalTime", false, true, 5, "You fought well!!!", "4:07"}),
    CaseName());

TEST(PanelStreak, ShowsTheStreakTimesFifteen) { EXPECT_EQ(FightCounterLines::StreakLine(3), "3 x 15 = 45"); }

class EndOfFight : public ZombieScene {
protected:
    // A line of text on a fresh object.
    static engine::Handle<engine::Text> Line(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::Text>();
    }
    engine::Collider& LimbOf(const engine::Handle<Zombie_Manager_Script>& zombie) {
        // Takes the first collider found and dereferences it unchecked, so the zombie must have at
        // least one.
        return *zombie->gameObject().GetComponentInChildren<engine::Collider>();
    }
    // Rounds to the nearest whole frame: 1.1 s is 55 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f), 0.02); }
};

TEST_F(EndOfFight, ADefeatPanelShowsTheWaveAndTheCounters) {
    engine::Handle<DisplayScore_SinglePlayer> panel;
    Fight(SceneNames::kSinglePlayer, [&panel] {
        panel = engine::GameObject::Create("Panel")->AddComponent<DisplayScore_SinglePlayer>();
        panel->title = Line("Title");
        panel->wave = Line("Wave");
        panel->counters.kills = Line("Kills");
        panel->counters.headStreak = Line("Streak");
    });
    Player_Data::_inLevelKills = 12;
    // A streak of 4 is printed with its sum, 4 x 15 = 60, while the kills appear as a plain
    // number.
    Player_Data::_inLevelLMHeadStreak = 4;
    // The test puts no spawner in the scene, so the wave shown is the one stored on the panel
    // here.
    panel->waveNumber = 3;
    panel->DisplayScore(false);
    EXPECT_EQ(panel->title->text(), "Defeat!!!");
    EXPECT_EQ(panel->wave->text(), "3");
    EXPECT_EQ(panel->counters.kills->text(), "12");
    EXPECT_EQ(panel->counters.headStreak->text(), "4 x 15 = 60");
}

TEST_F(EndOfFight, HardCoreKeepsTheWaveLineOfTheScene) {
    engine::Handle<DisplayScore_SinglePlayer> panel;
    Fight(SceneNames::kHardCore, [&panel] {
        panel = engine::GameObject::Create("Panel")->AddComponent<DisplayScore_SinglePlayer>();
        panel->wave = Line("Wave");
        // The text is deliberately not a number: if HardCore filled in the wave line as a mission
        // does, it would be overwritten.
        panel->wave->text("Waves");
    });
    panel->DisplayScore(false);
    EXPECT_EQ(panel->wave->text(), "Waves");
}

struct ZoneStartCase {
    const char* name;
    int tier;
    float z;
};

class ZoneStart : public EndOfFight, public ::testing::WithParamInterface<ZoneStartCase> {};

TEST_P(ZoneStart, StandsWhereTheTierSays) {
    // Set before the scene is built, since the zone takes its starting place from the tier.
    Player_Data::Tier(GetParam().tier);
    engine::Handle<Zome_Manager> zone;
    Fight(SceneNames::kSinglePlayer, [&zone] { zone = engine::GameObject::Create("Zone")->AddComponent<Zome_Manager>(); });
    Frames(1);
    EXPECT_FLOAT_EQ(zone->transform().position().z, GetParam().z);
}

// The steps are uneven, so the places cannot be computed from one factor: tier 2 to 3 moves the
// zone by 20, from -50 to -30, but tier 3 to 4 by only 10.
INSTANTIATE_TEST_SUITE_P(Table, ZoneStart,
                         ::testing::Values(ZoneStartCase{"Tier0", 0, -70.0f}, ZoneStartCase{"Tier1", 1, -60.0f},
                                           ZoneStartCase{"Tier2", 2, -50.0f}, ZoneStartCase{"Tier3", 3, -30.0f},
                                           ZoneStartCase{"Tier4", 4, -20.0f}, ZoneStartCase{"Tier5", 5, 0.0f},
                                           ZoneStartCase{"Tier9", 9, 10.0f}),
                         CaseName());

TEST_F(EndOfFight, AStandingZombiePushesTheZoneBackAndAFallenOneKeepsItsSpeed) {
    // Tier 5 starts the zone at z = 0, so a negative z later on proves that it was pushed back.
    Player_Data::Tier(5);
    engine::Handle<Zome_Manager> zone;
    Fight(SceneNames::kSinglePlayer, [this, &zone] {
        zone = engine::GameObject::Create("Zone")->AddComponent<Zome_Manager>();
        zombie = Zombie({0.0f, 0.0f, 30.0f});
    });
    Frames(1);
    zone->OnTriggerEnter(LimbOf(zombie));
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(zone->movementSpeed, Zome_Manager::kPushSpeed);
    EXPECT_LT(zone->transform().position().z, 0.0f);
    // Killing the zombie must not change the zone's pace: two seconds later it still has
    // kPushSpeed.
    zombie->ReduceHealth(1000);
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(zone->movementSpeed, Zome_Manager::kPushSpeed);
}

TEST_F(EndOfFight, TheLazyEndComesOnceForTwoZombiesAndKeepsTheBestKills) {
    engine::Handle<EndGame_LazyMode> end;
    engine::Handle<DisplayScore_LazyMode> panel;
    engine::Handle<Zombie_Manager_Script> other;
    Fight(SceneNames::kLazyMode, [this, &end, &panel, &other] {
        end = engine::GameObject::Create("End")->AddComponent<EndGame_LazyMode>();
        panel = engine::GameObject::Create("Panel")->AddComponent<DisplayScore_LazyMode>();
        panel->title = Line("Title");
        panel->score = engine::GameObject::Create("Score");
        zombie = Zombie({0.0f, 0.0f, 30.0f});
        other = Zombie({2.0f, 0.0f, 30.0f});
    });
    Frames(1);
    Player_Data::LazyModeTopKills(5);
    Player_Data::_inLevelKills = 9;
    // Set after the record is written, so a cleared flag later on can only come from the end being
    // reached.
    Player_Data::syncedPlayer = true;
    end->OnTriggerEnter(LimbOf(zombie));
    // Raising the kills between the two entries exposes a second pass, which would lift the record
    // from 9 to 20.
    Player_Data::_inLevelKills = 20;
    end->OnTriggerEnter(LimbOf(other));
    EXPECT_TRUE(ScoringManager::endgame);
    EXPECT_TRUE(panel->deadEffectStart);
    EXPECT_EQ(Player_Data::LazyModeTopKills(), 9);
    EXPECT_FALSE(Player_Data::syncedPlayer);
    // The score has to wait for the fade: it is still hidden right after the entries and appears
    // by the time the colour's alpha has reached 1.
    EXPECT_FALSE(panel->score->activeSelf());
    Seconds(8.0f);
    EXPECT_EQ(panel->title->text(), "Overrun!!!!");
    EXPECT_FLOAT_EQ(panel->tempColor.a, 1.0f);
    EXPECT_TRUE(panel->score->activeSelf());
}

TEST_F(EndOfFight, AWorseLazyFightLeavesTheRecord) {
    engine::Handle<EndGame_LazyMode> end;
    Fight(SceneNames::kLazyMode, [this, &end] {
        end = engine::GameObject::Create("End")->AddComponent<EndGame_LazyMode>();
        zombie = Zombie({0.0f, 0.0f, 30.0f});
    });
    // Nine kills do not beat 30, so the record must stand. This scene has no panel, so the end
    // also has to cope without one.
    Player_Data::LazyModeTopKills(30);
    Player_Data::_inLevelKills = 9;
    end->OnTriggerEnter(LimbOf(zombie));
    EXPECT_EQ(Player_Data::LazyModeTopKills(), 30);
}

}  // namespace
