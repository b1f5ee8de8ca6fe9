#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FightSceneFixture.h"
#include "data/SceneNames.h"
#include "platform/EngineSetup.h"
#include "platform/input/InputScript.h"
#include "platform/ui/Text.h"
#include "world/DisplayScore_LazyMode.h"
#include "world/DisplayScore_SinglePlayer.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr std::uint32_t kSeed = 1;

// The real fight scenes played headless as `gravenmoor --headless --scene S --seed N --input F`
// plays them: the scene loaded under its mode's name, a 1/60 s frame, and the input script's
// touches in place of a player. The test looks at the record and the panels between frames.
class SeededFight : public FightSceneFixture {
protected:
    // Loads the scene with the script's touches in place of input, after seeding the random draws.
    void Start(const std::string& scene, const std::string& scriptName) {
        engine::InputScript script;
        std::string error;
        const std::string path = std::string(GRAVENMOOR_SOURCE_DIR) + "/tests/scenes/scripts/" + scriptName;
        ASSERT_TRUE(engine::InputScript::LoadFile(path, script, error)) << error;
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>();
        engine::EngineConfig config;
        config.headless = true;
        config.inputScript = std::move(script);
        engine::InstallSubsystems(*runtime, config);
        LoadFight(scene, kSeed);
        now = 0.0;
    }
    // Plays frames until `done` holds after one, at most `seconds` of game time; true when it held.
    bool PlayUntil(double seconds, const std::function<bool()>& done) {
        const double until = now + seconds;
        while (now < until - 1e-9) {
            runtime->RunFrame(kFrame);
            now += kFrame;
            if (done()) return true;
        }
        return false;
    }
    void PlayOn(double seconds) {
        PlayUntil(seconds, [] { return false; });
    }
    // The same fight again from a fresh process's state.
    void Restart() {
        TearDown();
        SetUp();
    }

    static DisplayScore_SinglePlayer* MissionPanel() { return DisplayScore_SinglePlayer::Instance.get(); }
    static bool PanelVisible(const engine::Handle<engine::GameObject>& score) {
        return score && score->activeInHierarchy();
    }
    static std::string TextOf(const engine::Handle<engine::Text>& line) { return line ? line->text() : "(no line)"; }
    static int StandingZombies() {
        int standing = 0;
        for (engine::GameObject* root : engine::GameObject::FindGameObjectsWithTag(Zombie_Manager_Script::kRootTag)) {
            auto* zombie = root->GetComponent<Zombie_Manager_Script>();
            if (zombie != nullptr && !zombie->alreadyDown) ++standing;
        }
        return standing;
    }

    // Game time since the scene loaded.
    double now = 0.0;
};

// What the record held before the fight.
struct Record {
    int tier = Player_Data::Tier();
    int shards = Player_Data::Shards();
    int powerCores = Player_Data::PowerCores();
    int coresToSpend = Player_Data::PowerCores_ToSpend();
    int mission = Player_Data::Mission();
};

TEST_F(SeededFight, AMissionWonByHeadShotsBreaksTheCorePaysTheTierAndShowsTheVictory) {
    const Record before;
    ASSERT_EQ(before.tier, 0);
    ASSERT_TRUE(Player_Data::syncedPlayer);
    Start(SceneNames::kSinglePlayer, "mission_won.input");
    ASSERT_TRUE(PlayUntil(100.0, [] { return Player_Data::Tier() != 0; }))
        << "the core still stands; head shots " << Player_Data::_inLevelHeadshots << ", kills " << Player_Data::_inLevelKills;

    EXPECT_EQ(Player_Data::Tier(), 1);
    EXPECT_EQ(Player_Data::PowerCores(), before.powerCores + 1);
    EXPECT_EQ(Player_Data::PowerCores_ToSpend(), before.coresToSpend + 1);
    EXPECT_EQ(Player_Data::Mission(), before.mission + 1);
    EXPECT_FALSE(Player_Data::syncedPlayer) << "the record must wait for the menu's save";
    EXPECT_EQ(StandingZombies(), 0) << "the core's blast fells every zombie";
    EXPECT_GE(Player_Data::_inLevelHeadshots, 5);
    ASSERT_NE(MissionPanel(), nullptr);
    EXPECT_EQ(MissionPanel()->timesShown, 0);

    // The panel fills 5 s after the core breaks, then shows once the screen has faded.
    PlayOn(4.9);
    EXPECT_EQ(MissionPanel()->timesShown, 0);
    PlayOn(0.2);
    EXPECT_EQ(MissionPanel()->timesShown, 1);
    EXPECT_TRUE(MissionPanel()->shownAsVictory);
    EXPECT_EQ(TextOf(MissionPanel()->title), "Tier 1 Unlocked");
    EXPECT_TRUE(PlayUntil(10.0, [] { return PanelVisible(MissionPanel()->score); }));

    // Every Shard a kill or a long shot paid also wore the core down: the rest is the table's 500 + 200.
    ASSERT_NE(PortalStats::Instance.get(), nullptr);
    EXPECT_EQ(Player_Data::Shards(), before.shards + 700 + PortalStats::Instance->damageTaken);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(SeededFight, AMissionLostByDyingShowsTheDefeatAndKeepsTheTier) {
    const Record before;
    Start(SceneNames::kSinglePlayer, "mission_lost.input");
    ASSERT_TRUE(PlayUntil(60.0, [] { return MissionPanel() != nullptr && MissionPanel()->timesShown > 0; }))
        << "the player is still standing";
    const double died = now;
    EXPECT_LE(Player_Data::_hitPoints, 0);
    EXPECT_FALSE(MissionPanel()->shownAsVictory);
    EXPECT_EQ(TextOf(MissionPanel()->title), DisplayScore_SinglePlayer::kDefeatTitle);
    EXPECT_EQ(TextOf(MissionPanel()->core), DisplayScore_SinglePlayer::kDefeatCore);
    EXPECT_TRUE(PlayUntil(10.0, [] { return PanelVisible(MissionPanel()->score); }));
    EXPECT_EQ(Player_Data::_inLevelKills, 0);
    EXPECT_EQ(Player_Data::Tier(), before.tier);
    EXPECT_EQ(Player_Data::PowerCores(), before.powerCores);
    EXPECT_EQ(Player_Data::Shards(), before.shards);
    EXPECT_EQ(Player_Data::Mission(), before.mission + 1);
    EXPECT_EQ(errors, std::vector<std::string>{});

    // The same seed and script bring the player down at the same frame.
    Restart();
    Start(SceneNames::kSinglePlayer, "mission_lost.input");
    ASSERT_TRUE(PlayUntil(60.0, [] { return MissionPanel() != nullptr && MissionPanel()->timesShown > 0; }));
    EXPECT_DOUBLE_EQ(now, died);
}

TEST_F(SeededFight, HardCoreUntilDeathShowsAndKeepsTheSurvivalTime) {
    Player_Data::Tier(11);
    Player_Data::_powerCoresDefault = 11;
    Start(SceneNames::kHardCore, "hardcore_death.input");
    // Off the platform, among the zombies, the bites bring the player down within the first minute.
    ASSERT_TRUE(PlayUntil(60.0, [] { return MissionPanel() != nullptr && MissionPanel()->timesShown > 0; }))
        << "the player is still standing";
    const double died = now;
    EXPECT_LE(Player_Data::_hitPoints, 0);
    EXPECT_EQ(TextOf(MissionPanel()->title), DisplayScore_SinglePlayer::kHardCoreTitle);
    // The clock counts from the fight's start, in whole seconds.
    const int seconds = static_cast<int>(died);
    EXPECT_EQ(TextOf(MissionPanel()->core), "0 : " + std::to_string(seconds));
    EXPECT_EQ(Player_Data::HCBestSurvivalTime(), seconds);
    EXPECT_FALSE(Player_Data::syncedPlayer);
    EXPECT_TRUE(PlayUntil(10.0, [] { return PanelVisible(MissionPanel()->score); }));
    EXPECT_EQ(Player_Data::Tier(), 11);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(SeededFight, LazyModeEndsAtItsLineAndKeepsTheShotsKillsAsTopKills) {
    Start(SceneNames::kLazyMode, "lazy_end.input");
    ASSERT_TRUE(PlayUntil(120.0, [] { return ScoringManager::endgame; })) << "no zombie reached the end line";
    // The script's three head shots, and nothing else fells a zombie here.
    EXPECT_EQ(Player_Data::_inLevelKills, 3);
    EXPECT_EQ(Player_Data::_inLevelHeadshots, 3);
    EXPECT_EQ(Player_Data::LazyModeTopKills(), 3);
    EXPECT_FALSE(Player_Data::syncedPlayer);
    DisplayScore_LazyMode* panel = DisplayScore_LazyMode::Instance.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(PlayUntil(10.0, [panel] { return PanelVisible(panel->score); }));
    EXPECT_EQ(TextOf(panel->title), DisplayScore_LazyMode::kTitle);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Where every object of the scene stands and how it is turned, one line each, in scene order.
std::string Poses() {
    std::string out;
    char line[256];
    std::function<void(engine::Transform&)> add = [&](engine::Transform& t) {
        const engine::Vector3 p = t.position();
        const engine::Quaternion q = t.rotation();
        std::snprintf(line, sizeof line, "%s %.7g %.7g %.7g %.7g %.7g %.7g %.7g\n", t.gameObject().name().c_str(), p.x,
                      p.y, p.z, q.x, q.y, q.z, q.w);
        out += line;
        for (int i = 0; i < t.childCount(); ++i) add(*t.GetChild(i));
    };
    for (engine::GameObject* root : engine::Runtime::Current().scene().GetRootGameObjects()) add(root->transform());
    return out;
}

// The first line where two pose lists differ, both ways, or empty when they are the same.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream first(a), second(b);
    std::string x, y;
    while (true) {
        const bool more = static_cast<bool>(std::getline(first, x));
        if (more != static_cast<bool>(std::getline(second, y))) return "one run has more objects";
        if (!more) return {};
        if (x != y) return x + " | " + y;
    }
}

// Played twice in one process, a seeded fight repeats exactly: nothing the first run set (the
// mission's zombie layers, kept apart once its first zombie is built) carries into the second.
TEST_F(SeededFight, TheSameFightPlayedAgainInTheProcessRepeatsPoseForPose) {
    constexpr int kFrames = 8 * 60;
    constexpr int kEvery = 10;
    std::vector<std::string> first;
    Start(SceneNames::kSinglePlayer, "mission_won.input");
    for (int frame = 1; frame <= kFrames; ++frame) {
        PlayOn(kFrame);
        if (frame % kEvery == 0) first.push_back(Poses());
    }
    ASSERT_GT(StandingZombies(), 0) << "no zombie came within the stretch compared";

    Restart();
    Start(SceneNames::kSinglePlayer, "mission_won.input");
    for (int frame = 1; frame <= kFrames; ++frame) {
        PlayOn(kFrame);
        if (frame % kEvery != 0) continue;
        const std::string difference = FirstDifference(first[frame / kEvery - 1], Poses());
        ASSERT_EQ(difference, "") << "the second run parts from the first by frame " << frame;
    }
}

}  // namespace
