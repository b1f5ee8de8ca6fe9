#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "FightSceneFixture.h"
#include "data/SceneNames.h"
#include "platform/EngineSetup.h"
#include "platform/core/Engine.h"
#include "platform/input/InputScript.h"
#include "scenes/PlayerRigPrefab.h"
#include "scenes/WatchTowerPrefab.h"
#include "support/CaseName.h"
#include "world/LevelGenerator_HC_Mode.h"
#include "world/Level_Generator_SinglePlayer.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Once the start placement is done and the player has landed, a finger drags 500 pixels right on
// the right half of the screen: a turn of 500 / 15 degrees.
constexpr const char* kTurnScript =
    "0.00  screen 1280 720\n"
    "1.50  touch down 1 700 400\n"
    "1.52  touch move 1 1200 400\n"
    "1.54  touch up 1 1200 400\n";
constexpr float kTurnDegrees = 500.0f / 15.0f;
constexpr double kBeforeTheTurn = 1.4;
constexpr double kAfterTheTurn = 2.0;

// A watch tower put up around the player a second in: they climb to its deck, 1.4 past the foot
// of the ladder they stand at.
constexpr double kTowerAt = 1.0;
constexpr float kLadderToDeck = 1.4f;

struct SpotCase {
    const char* name;
    const char* scene;
    bool onTower;
    // Where the player stands on the ground before the turn (x, z).
    float standX;
    float standZ;
};
void PrintTo(const SpotCase& c, std::ostream* os) { *os << c.name; }

// The player where the scene put them turns the view on the spot: the avatar and the eye stay
// where they stood, wherever the start or a climb put the player.
class TurnOnTheSpot : public FightSceneFixture, public ::testing::WithParamInterface<SpotCase> {
protected:
    void Start(const std::string& scene) {
        engine::InputScript script;
        std::string error;
        ASSERT_TRUE(engine::InputScript::Parse(kTurnScript, script, error)) << error;
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>();
        engine::EngineConfig config;
        config.headless = true;
        config.inputScript = std::move(script);
        engine::InstallSubsystems(*runtime, config);
        LoadFight(scene, 1);
    }
    void PlayUntil(double time) {
        for (; now < time - 1e-9; now += kFrame) runtime->RunFrame(kFrame);
    }
    static PlayerRigPrefab::Parts Rig() {
        engine::GameObject* rig = engine::GameObject::Find(PlayerRigPrefab::kName);
        return rig != nullptr ? PlayerRigPrefab::PartsOf(*rig) : PlayerRigPrefab::Parts{};
    }
    static engine::Vector3 EyeAt() { return Rig().viewCamera->transform().position(); }
    static float ViewYaw() { return Rig().viewCamera->transform().eulerAngles().y; }

    double now = 0.0;
};

float AngleGap(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}

TEST_P(TurnOnTheSpot, ATurnOfTheViewLeavesThePlayerAndTheEyeWhereTheyStood) {
    const SpotCase& c = GetParam();
    Player_Data::Tier(11);
    Player_Data::_powerCoresDefault = 11;
    Start(c.scene);
    if (c.onTower) {
        PlayUntil(kTowerAt);
        const engine::Vector3 feet = PlayerAt();
        engine::Instantiate(engine::Prefab(WatchTowerPrefab::kName), {feet.x, 0.0f, feet.z + kLadderToDeck},
                            engine::Quaternion::identity());
    }
    PlayUntil(kBeforeTheTurn);
    ASSERT_TRUE(Rig().viewCamera);
    const engine::Vector3 avatar = PlayerAt();
    const engine::Vector3 eye = EyeAt();
    const float yaw = ViewYaw();
    EXPECT_NEAR(avatar.x, c.standX, 0.01f);
    EXPECT_NEAR(avatar.z, c.standZ, 0.01f);
    if (c.onTower) {
        EXPECT_GT(avatar.y, WatchTowerPrefab::kDeckHeight) << "the player did not climb the tower";
    }

    PlayUntil(kAfterTheTurn);
    EXPECT_NEAR(AngleGap(ViewYaw(), yaw), kTurnDegrees, 0.1f) << "the drag did not turn the view";
    EXPECT_NEAR(engine::Vector3::Distance(PlayerAt(), avatar), 0.0f, 0.01f);
    EXPECT_NEAR(engine::Vector3::Distance(EyeAt(), eye), 0.0f, 0.01f);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Spots, TurnOnTheSpot,
    ::testing::Values(
        SpotCase{"MissionStart", SceneNames::kSinglePlayer, false, 0.0f, Level_Generator_SinglePlayer::kMissionStartZ},
        SpotCase{"HardCoreStart", SceneNames::kHardCore, false, LevelGenerator_HC_Mode::kPlayerStart.x,
                 LevelGenerator_HC_Mode::kPlayerStart.z},
        SpotCase{"MenuStandsWhereItWasBuilt", SceneNames::kMenu, false, 0.0f, 0.0f},
        SpotCase{"OnAWatchTowerInAMission", SceneNames::kSinglePlayer, true, 0.0f,
                 Level_Generator_SinglePlayer::kMissionStartZ + kLadderToDeck}),
    CaseName());

}  // namespace
