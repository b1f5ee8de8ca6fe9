/*
 * Checks what happens around the end of a fight: spawning stops, a score board rises to the
 * player, and the panels show the wave or the survival time and keep the best one. The fixture
 * supplies text lines, boards and a panel with a HardCore spawner beside it, all created inside
 * the callback that builds the scene. Tests then set counters and flags and call BringItUp or
 * DisplayScore, or just let frames run. Many of those values are static and shared between
 * components, so the order of writes, frames and calls decides what a test proves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ZombieScene.h"
#include "data/SceneNames.h"
#include "data/Utility_MasterClass.h"
#include "support/CaseName.h"
#include "world/DisplayScore_HC.h"
#include "world/DisplayScore_SinglePlayer.h"
#include "world/EndGameScore_SinglePlayer.h"
#include "world/EndGame_Score_LazyMode.h"

namespace {

class EndOfFightBoard : public ZombieScene {
protected:
    // Being static, it can also be called from a scene callback that does not capture the fixture.
    static engine::Handle<engine::Text> Line(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::Text>();
    }
    // The board type is chosen by the caller but the handle is to RisingScoreBoard, so mission and
    // Lazy boards are driven through the same members.
    template <class Board>
    engine::Handle<RisingScoreBoard> BoardAt(engine::Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create("Board");
        // The object is placed before the board is added, so the board never exists at another
        // position.
        object->transform().position(at);
        return object->AddComponent<Board>();
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f), 0.02); }
    // The end panel with HardCore's spawner beside it, in a scene of that name.
    void PanelBesideTheClock(const char* sceneName) {
        // The scene name is a parameter because the same panel and spawner must behave differently
        // by scene: in HardCore they raise the best survival, in a mission they leave it alone.
        Fight(sceneName, [this] {
            panel = engine::GameObject::Create("Panel")->AddComponent<DisplayScore_SinglePlayer>();
            panel->core = Line("Core");
            clock = engine::GameObject::Create("Spawner")->AddComponent<ZombieSpawner_HC>();
        });
    }
    int WarningsWith(const std::string& words) const {
        // Counting the matches, instead of just finding one, lets a test demand a single warning
        // after repeated calls.
        return static_cast<int>(std::count_if(warnings.begin(), warnings.end(), [&words](const std::string& line) {
            return line.find(words) != std::string::npos;
        }));
    }

    engine::Handle<DisplayScore_SinglePlayer> panel;
    engine::Handle<ZombieSpawner_HC> clock;
};

// Which ends keep a mode's spawning stopped, frame after frame.
struct StopCase {
    const char* name;
    bool lazyBoard;
    bool endgame;
    bool playerDied;
    // The expected spawnEnemies after a frame that started with it switched on.
    bool spawningGoesOn;
};

class BoardStopsSpawning : public EndOfFightBoard, public ::testing::WithParamInterface<StopCase> {};

TEST_P(BoardStopsSpawning, WhileItsModeIsOver) {
    const StopCase& c = GetParam();
    Fight(c.lazyBoard ? SceneNames::kLazyMode : SceneNames::kSinglePlayer, [this, &c] {
        if (c.lazyBoard)
            BoardAt<EndGame_Score_LazyMode>({});
        else
            BoardAt<EndGameScore_SinglePlayer>({});
    });
    ScoringManager::endgame = c.endgame;
    Utility_MasterClass::playerDied = c.playerDied;
    // A wave control that turns it back on is stopped again in the next frame.
    for (int frame = 0; frame < 3; ++frame) {
        Utility_MasterClass::spawnEnemies = true;
        Frames(1);
        EXPECT_EQ(Utility_MasterClass::spawnEnemies, c.spawningGoesOn) << "frame " << frame;
    }
}

// The mission board stops spawning after a victory or a death. The Lazy board reacts to endgame
// and ignores playerDied, so its last row expects spawning to go on.
INSTANTIATE_TEST_SUITE_P(
    Table, BoardStopsSpawning,
    ::testing::Values(StopCase{"MissionBoardDuringTheFight", false, false, false, true},
                      StopCase{"MissionBoardAfterTheVictory", false, true, false, false},
                      StopCase{"MissionBoardAfterTheDeath", false, false, true, false},
                      StopCase{"LazyBoardDuringTheFight", true, false, false, true},
                      StopCase{"LazyBoardAtTheEndLine", true, true, false, false},
                      StopCase{"LazyBoardLetsADeathSpawnOn", true, false, true, true}),
    CaseName());

TEST_F(EndOfFightBoard, RisesToAUnitBelowThePlayerAndStaysThere) {
    engine::Handle<RisingScoreBoard> board;
    Fight(SceneNames::kSinglePlayer, [this, &board] { board = BoardAt<EndGameScore_SinglePlayer>({0.0f, -4.0f, 4.0f}); });
    Frames(1);
    board->BringItUp();
    Seconds(2.0f);
    // Half a unit a second.
    EXPECT_NEAR(board->transform().position().y, -3.0f, 0.05f);
    EXPECT_TRUE(board->StillRising());
    // That makes eight seconds in all. The way from -4 to -1 takes six at half a unit a second, so
    // the board must have stopped by then.
    Seconds(6.0f);
    const float arrived = board->transform().position().y;
    EXPECT_GE(arrived, -1.0f);
    // The board moves by whole frames and may pass its goal by up to one step, 0.5 x 0.02 = 0.01.
    // The last term allows for float error.
    EXPECT_LT(arrived, -1.0f + 0.5f * 0.02f + 1e-4f);
    EXPECT_FALSE(board->StillRising());
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(board->transform().position().y, arrived);
    EXPECT_FLOAT_EQ(board->transform().position().z, 4.0f);
}

TEST_F(EndOfFightBoard, ASecondPressWhileItRisesKeepsItsSpeed) {
    engine::Handle<RisingScoreBoard> board;
    Fight(SceneNames::kSinglePlayer, [this, &board] { board = BoardAt<EndGameScore_SinglePlayer>({0.0f, -4.0f, 4.0f}); });
    Frames(1);
    board->BringItUp();
    Seconds(1.0f);
    // If this press added its speed to the first, the board would reach -4 + 0.5 + 1.0 = -2.5
    // instead of -3.
    board->BringItUp();
    Seconds(1.0f);
    EXPECT_NEAR(board->transform().position().y, -3.0f, 0.05f);
}

TEST_F(EndOfFightBoard, WithoutAPlayerStaysWhereItIsAndSaysSoOnce) {
    engine::Handle<RisingScoreBoard> board;
    // Load is used in place of Fight to get a scene without a player, which leaves the board no
    // height to aim for.
    Load(SceneNames::kSinglePlayer, [this, &board] { board = BoardAt<EndGameScore_SinglePlayer>({0.0f, -4.0f, 4.0f}); });
    Frames(1);
    board->BringItUp();
    board->BringItUp();
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(board->transform().position().y, -4.0f);
    EXPECT_EQ(WarningsWith("finds no player"), 1);
}

TEST_F(EndOfFightBoard, ShowsTheZollarsEarnedInTheFightAndItsCounters) {
    // The sum owned before the fight has to be set before the board starts, since the board shows
    // the gain, 250 - 100 = 150, and not the total.
    Player_Data::Zollar(100);
    engine::Handle<RisingScoreBoard> board;
    Fight(SceneNames::kLazyMode, [this, &board] {
        board = BoardAt<EndGame_Score_LazyMode>({});
        board->zollars = Line("Zollars");
        board->kills = Line("Kills");
        board->headShots = Line("Head Shots");
        board->headStreak = Line("Streak");
    });
    Frames(1);
    Player_Data::Zollar(250);
    Player_Data::_inLevelKills = 17;
    Player_Data::_inLevelHeadshots = 6;
    // The board prints the streak as a bare number, without the times-fifteen sum that the panel's
    // streak line has.
    Player_Data::_inLevelLMHeadStreak = 4;
    board->DisplayScore();
    EXPECT_EQ(board->zollars->text(), "150");
    EXPECT_EQ(board->kills->text(), "17");
    EXPECT_EQ(board->headShots->text(), "6");
    EXPECT_EQ(board->headStreak->text(), "4");
}

TEST_F(EndOfFightBoard, TheMissionPanelReadsTheWaveFromTheScenesSpawner) {
    engine::Handle<ZombieSpawner_SP> spawner;
    Fight(SceneNames::kSinglePlayer, [this, &spawner] {
        panel = engine::GameObject::Create("Panel")->AddComponent<DisplayScore_SinglePlayer>();
        panel->wave = Line("Wave");
        spawner = engine::GameObject::Create("Spawner")->AddComponent<ZombieSpawner_SP>();
    });
    Frames(1);
    // Changed after the first frame, so the panel has to read the spawner when it displays and not
    // keep an earlier number.
    spawner->waveCounter = 4;
    panel->DisplayScore(false);
    EXPECT_EQ(panel->wave->text(), "4");
}

TEST_F(EndOfFightBoard, WithoutASpawnerThePanelShowsWaveNoughtAndSaysSoOnce) {
    Fight(SceneNames::kSinglePlayer, [this] {
        panel = engine::GameObject::Create("Panel")->AddComponent<DisplayScore_SinglePlayer>();
        panel->wave = Line("Wave");
    });
    Frames(1);
    // Shown once as a defeat and once as a victory, the panel must still warn a single time.
    panel->DisplayScore(false);
    panel->DisplayScore(true);
    EXPECT_EQ(panel->wave->text(), "0");
    EXPECT_EQ(WarningsWith("no mission spawner"), 1);
}

TEST_F(EndOfFightBoard, TheHardCorePanelShowsTheSurvivalClock) {
    PanelBesideTheClock(SceneNames::kHardCore);
    Utility_MasterClass::spawnEnemies = false;
    // 65.5 s are 1 minute and 5.5 seconds, shown in whole seconds without a leading zero. The
    // clock runs on although spawning is switched off.
    Seconds(65.5f);
    panel->DisplayScore(false);
    EXPECT_EQ(panel->core->text(), "1 : 5");
}

TEST_F(EndOfFightBoard, WithoutAHardCoreSpawnerTheSurvivalLineIsEmpty) {
    ZombieSpawner_HC::survivalTime = "9 : 9";  // what a former HardCore fight left
    Fight(SceneNames::kHardCore, [this] {
        panel = engine::GameObject::Create("Panel")->AddComponent<DisplayScore_SinglePlayer>();
        panel->core = Line("Core");
    });
    // The panel must go by the absence of a spawner here, not by the static text, which still
    // reads 9 : 9.
    panel->DisplayScore(false);
    EXPECT_EQ(panel->core->text(), "");
    EXPECT_EQ(WarningsWith("no HardCore spawner"), 1);
}

// The record's best survival after a HardCore death, in whole seconds.
struct BestCase {
    const char* name;
    int best;
    int minutes;
    float seconds;
    int kept;
    // Expected to be true just where the record is raised, so an unchanged record causes no
    // needless save.
    bool markedUnsaved;
};

class BestSurvival : public EndOfFightBoard, public ::testing::WithParamInterface<BestCase> {};

TEST_P(BestSurvival, IsRaisedOnlyByALongerFight) {
    const BestCase& c = GetParam();
    PanelBesideTheClock(SceneNames::kHardCore);
    Frames(1);
    Player_Data::HCBestSurvivalTime(c.best);
    // Set after the record is written, so a cleared flag at the end can only come from the display
    // call.
    Player_Data::syncedPlayer = true;
    // No frame runs between these writes and the display, so the clock cannot move on and the
    // seconds stay exactly as given.
    clock->minutes = c.minutes;
    clock->startTimer = c.seconds;
    panel->DisplayScore(false);
    EXPECT_EQ(Player_Data::HCBestSurvivalTime(), c.kept);
    EXPECT_EQ(!Player_Data::syncedPlayer, c.markedUnsaved);
}

// Minutes count 60 and the fraction is cut: 1 minute 12.7 s gives 72. In the last row 72.2 s would
// beat the record of 72 if it were not cut first, so it has to count as equal.
INSTANTIATE_TEST_SUITE_P(Table, BestSurvival,
                         ::testing::Values(BestCase{"FirstFightSetsIt", 0, 1, 12.7f, 72, true},
                                           BestCase{"LongerFightRaisesIt", 90, 2, 0.5f, 120, true},
                                           BestCase{"ShorterFightKeepsIt", 300, 1, 59.0f, 300, false},
                                           BestCase{"EqualFightKeepsIt", 72, 1, 12.2f, 72, false}),
                         CaseName());

TEST_F(EndOfFightBoard, TheMissionPanelLeavesTheBestSurvivalAlone) {
    PanelBesideTheClock(SceneNames::kSinglePlayer);
    Frames(1);
    // Five minutes are 300 s and would beat a record of 0 in HardCore, so the scene alone must
    // hold the panel back.
    clock->minutes = 5;
    panel->DisplayScore(false);
    EXPECT_EQ(Player_Data::HCBestSurvivalTime(), 0);
}

TEST_F(EndOfFightBoard, TheHardCoreFadingPanelWaitsForWhatNothingStarts) {
    engine::Handle<DisplayScore_HC> fading;
    Fight(SceneNames::kHardCore, [&fading] {
        fading = engine::GameObject::Create("Panel")->AddComponent<DisplayScore_HC>();
        fading->title = Line("Title");
        fading->score = engine::GameObject::Create("Score");
    });
    // Time alone must not start the effect: after two seconds without the flag the score is still
    // hidden.
    Seconds(2.0f);
    EXPECT_FALSE(fading->score->activeSelf());
    EXPECT_EQ(fading->title->text(), "");
    // The test raises the flag itself. The title and the score object must then both have appeared
    // within eight seconds.
    fading->deadEffectStart = true;
    Seconds(8.0f);
    EXPECT_EQ(fading->title->text(), "You fought well!!!!");
    EXPECT_TRUE(fading->score->activeSelf());
}

}  // namespace
