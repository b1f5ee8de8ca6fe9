/*
 * Plays the game from its first scene to the menu, and from the menu into a fight, against game
 * services that answer from a script. SetUp installs the services, then the runtime and the
 * scenes; a test scripts the sign-in or the stored save before Start, and RunFor advances
 * simulated time. A scene-loaded listener notes when each scene came up, so delays can be
 * measured. ModeLoadTest builds on this by opening the menu directly and putting empty fight
 * scenes behind its buttons.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/DataFixture.h"
#include "data/LoadStartData.h"
#include "data/LoadingPannel_Menager.h"
#include "data/Scene_Manager.h"
#include "data/TipsOnDemandText.h"
#include "menu/ShowUnlockerTier_Manager.h"
#include "platform/EngineSetup.h"
#include "platform/core/Engine.h"
#include "platform/services/GameServices.h"
#include "platform/services/ScriptedGameServicesClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "support/CaseName.h"

using engine::SavedGameStatus;
using Kind = engine::SavedGameRequest::Kind;

namespace {

// The whole start-up, first scene to menu, against scripted game services.
class StartUpTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        auto client = std::make_unique<engine::ScriptedGameServicesClient>();
        // Taken before the move, which leaves `client` empty; the tests script the services
        // through this pointer and do not own them.
        services = client.get();
        engine::GameServices::Install(std::move(client));
        runtime = std::make_unique<engine::Runtime>();
        engine::InstallSubsystems(*runtime, engine::EngineConfig{});
        GameScenes::RegisterAll();
        // Keeps one time per scene name, so loading a scene again overwrites its earlier time.
        engine::SceneManager::AddSceneLoaded([this](const std::string& name) { loadedAt[name] = engine::Time::time(); });
    }
    void TearDown() override {
        // Reverse order of SetUp: the runtime goes while the services are still installed.
        runtime.reset();
        engine::GameServices::Install(nullptr);
        DataFixture::TearDown();
    }
    void Start() { runtime->LoadSceneNow(GameScenes::FirstSceneName()); }
    void RunFor(double seconds) {
        // Adding 0.5 rounds to the nearest frame instead of cutting down: 0.1 s is 6 frames and 12
        // s is 720.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) runtime->RunFrame(1.0 / 60.0);
    }
    std::string Active() const { return engine::SceneManager::activeSceneName(); }
    void Store(const std::string& text) {
        // Has to be called before Start, so that the save is there when the data scene asks for
        // it.
        services->Scripted().SetStoredData("game_save_name", engine::SavedGameBytes(text.begin(), text.end()));
    }

    std::unique_ptr<engine::Runtime> runtime;
    engine::ScriptedGameServicesClient* services = nullptr;
    std::map<std::string, float> loadedAt;
};

TEST_F(StartUpTest, OfflineGoesToTheDataSceneAfterFiveSecondsAndTheMenuFiveLater) {
    services->ScriptSignIn(false);
    Start();
    // One second in, the first scene is still up; the data scene takes over at five.
    RunFor(1.0);
    engine::GameObject* debug = engine::GameObject::FindWithTag("DebugText");
    ASSERT_NE(debug, nullptr);
    EXPECT_EQ(debug->GetComponent<engine::Text>()->text(), "Offline Player");
    RunFor(12.0);
    // Tested with count first, because operator[] would insert a time of 0 for a scene that was
    // not loaded.
    ASSERT_TRUE(loadedAt.count("_Scene01") && loadedAt.count("_Scene02"));
    EXPECT_NEAR(loadedAt["_Scene01"], 5.0f, 0.1f);
    EXPECT_NEAR(loadedAt["_Scene02"] - loadedAt["_Scene01"], 5.0f, 0.1f);
    EXPECT_EQ(Active(), "_Scene02");
    EXPECT_EQ(ShowUnlockerTier_Manager::currentTier, 0);
    EXPECT_EQ(ShowUnlockerTier_Manager::currentPortalCores, 0);
    // Offline play sends the saved-game service no request of any kind.
    EXPECT_EQ(services->Scripted().Requests().size(), 0u);
}

TEST_F(StartUpTest, SignedInCopiesTheLoadedTierAndCoresForTheUnlockDisplay) {
    // PowerCores and PowerCores_ToSpend differ on purpose of the check: the display has to show 4,
    // so copying the 1 would fail.
    Store("{\"Player_Data\":{\"Tier\":3,\"PowerCores\":4,\"PowerCores_ToSpend\":1}}");
    Start();
    RunFor(12.0);
    EXPECT_EQ(Active(), "_Scene02");
    EXPECT_EQ(Player_Data::_player, "scripted-player");
    EXPECT_EQ(Player_Data::GoogleGamesUserName(), "Scripted Player");
    EXPECT_EQ(ShowUnlockerTier_Manager::currentTier, 3);
    EXPECT_EQ(ShowUnlockerTier_Manager::currentPortalCores, 4);
    // Loading an existing save does not write it back.
    EXPECT_EQ(services->Scripted().CountOf(Kind::Commit), 0u);
}

TEST_F(StartUpTest, AnEmptySavedGameIsWrittenOnceAndTheMenuFollows) {
    Start();
    RunFor(12.0);
    // With nothing stored, the start-up commits a save once and still counts as loaded.
    EXPECT_EQ(services->Scripted().CountOf(Kind::Commit), 1u);
    EXPECT_TRUE(Player_Data::_Loaded);
    EXPECT_EQ(Active(), "_Scene02");
}

TEST_F(StartUpTest, AFailedLoadIsGivenUpAndTheMenuOpensAboutTwentySecondsIn) {
    // Refuses every open, so the load can't succeed however often it is tried.
    services->Scripted().RefuseAll(Kind::Open, SavedGameStatus::InternalError);
    Start();
    RunFor(19.0);
    EXPECT_EQ(Active(), "_Scene01");
    RunFor(3.0);
    EXPECT_EQ(Active(), "_Scene02");
    EXPECT_FALSE(Player_Data::_Loaded);
    // Four opens in all before the start-up gives up, somewhere between 19 and 22 seconds.
    EXPECT_EQ(services->Scripted().CountOf(Kind::Open), 4u);
}

TEST_F(StartUpTest, DontLoadKeepsTheDataScene) {
    services->ScriptSignIn(false);
    engine::SceneManager::RegisterScene("Stay", [](engine::Scene&) {
        engine::GameObject* o = engine::GameObject::Create("loader");
        // Set while the scene is being built, before the loader has had a frame to run.
        o->AddComponent<LoadStartData>()->dontLoad = true;
        o->AddComponent<Scene_Manager>();
    });
    // Set by hand, since this test skips the first scene.
    Player_Data::_player = "Offline Player";
    runtime->LoadSceneNow("Stay");
    // Well past the five seconds after which the offline start-up leaves the data scene.
    RunFor(12.0);
    EXPECT_EQ(Active(), "Stay");
}

// The menu with the three mode buttons, and fight scenes to go to.
class ModeLoadTest : public StartUpTest {
protected:
    void SetUp() override {
        StartUpTest::SetUp();
        // Registered after the game's own scenes, so a click changes scene without building a
        // whole fight.
        for (const char* name : {"_Scene03", "_Scene04", "_Scene05"})
            engine::SceneManager::RegisterScene(name, [](engine::Scene&) {});
        runtime->LoadSceneNow("_Scene02");
        // The scene was loaded through the engine and not through Scene_Manager, so its own record
        // is set here; the refused cases check that it stays at this value.
        Scene_Manager::activeSceneName = "_Scene02";
        RunFor(0.1);
    }
    void Click(const std::string& button) {
        engine::GameObject* o = engine::GameObject::Find(button);
        ASSERT_NE(o, nullptr) << button;
        // Calls the handler directly, so no touch or screen position is involved.
        o->GetComponent<engine::Button>()->onClick.Invoke();
    }
    std::string Tip() {
        return engine::GameObject::FindWithTag("TipsOnDemand")->GetComponent<TipsOnDemandText>()->shown();
    }
    bool PanelShown() const { return LoadingPannel_Menager::Instance->panel->activeSelf(); }
    std::string Title() const { return LoadingPannel_Menager::Instance->titleText->text(); }
};

// One row of the table: the weapon in each slot, where 0 in all three means unarmed, and the scene
// and title expected after the click.
struct ModeCase {
    const char* name;
    const char* button;
    int primary, secondary, spare;
    const char* scene;  // empty: refused
    const char* title;
};

class ModeLoads : public ModeLoadTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeLoads, LoadWithAWeaponEquippedOrHint) {
    const ModeCase& c = GetParam();
    Player_Data::_equipPrimaryWeaponDefault = c.primary;
    Player_Data::_equipSecondaryWeaponDefault = c.secondary;
    Player_Data::_equipSpareWeaponDefault = c.spare;
    EXPECT_FALSE(PanelShown());
    Click(c.button);
    if (std::string(c.scene).empty()) {
        // A refusal shows the hint and leaves the panel, the recorded scene and the running scene
        // as they were.
        EXPECT_EQ(Tip(), "Equip a weapon in the weapons loadout");
        EXPECT_FALSE(PanelShown());
        EXPECT_EQ(Scene_Manager::activeSceneName, "_Scene02");
        RunFor(0.2);
        EXPECT_EQ(Active(), "_Scene02");
    } else {
        EXPECT_TRUE(PanelShown());
        EXPECT_EQ(Title(), c.title);
        EXPECT_TRUE(LoadingPannel_Menager::Instance->animator->GetBool("Load"));
        // Scene_Manager records the target at the click itself; the engine's active scene is
        // checked after 12 more frames.
        EXPECT_EQ(Scene_Manager::activeSceneName, c.scene);
        RunFor(0.2);
        EXPECT_EQ(Active(), c.scene);
    }
}

// One filled slot is enough: the spare alone passes, and so do primary and secondary without a
// spare. HardCore shares the title of the missions mode but goes to _Scene05 instead of _Scene04.
INSTANTIATE_TEST_SUITE_P(
    Table, ModeLoads,
    ::testing::Values(ModeCase{"LazyModeUnarmed", "Lazy Mode", 0, 0, 0, "", ""},
                      ModeCase{"MissionsUnarmed", "The Gravenmoor", 0, 0, 0, "", ""},
                      ModeCase{"HardCoreUnarmed", "HardCore", 0, 0, 0, "", ""},
                      ModeCase{"LazyModeWithASpare", "Lazy Mode", 0, 0, 3, "_Scene03", "Lazy Mode"},
                      ModeCase{"MissionsWithASpare", "The Gravenmoor", 0, 0, 3, "_Scene04", "The Gravenmoor"},
                      ModeCase{"HardCoreWithASpare", "HardCore", 0, 0, 3, "_Scene05", "The Gravenmoor"},
                      ModeCase{"HardCoreWithPrimaryAndSecondary", "HardCore", 4, 1, 0, "_Scene05", "The Gravenmoor"}),
    CaseName());

// The game's own mode buttons, with the game's own fight scenes behind them.
TEST_F(StartUpTest, TheModeButtonsAskForAWeaponThenLoadTheirFight) {
    std::vector<std::string> warnings;
    // Collects warnings only, so the test can show that neither the refusal nor the fight's
    // loading logs one.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    runtime->LoadSceneNow("_Scene02");
    RunFor(0.1);
    auto click = [](const char* button) {
        engine::GameObject::Find(button)->GetComponent<engine::Button>()->onClick.Invoke();
    };
    click("Lazy Mode");
    EXPECT_EQ(TakeMessage(), "Equip a weapon in the weapons loadout");
    EXPECT_TRUE(warnings.empty());
    Player_Data::_equipSpareWeaponDefault = 3;
    click("The Gravenmoor");
    RunFor(0.2);
    EXPECT_EQ(Active(), "_Scene04");
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

TEST_F(ModeLoadTest, BackToTheMenuFromAPausedFightRestoresTimeAndTouchLook) {
    Player_Data::_equipPrimaryWeaponDefault = 4;
    Click("The Gravenmoor");
    RunFor(0.2);
    // Stands in for the pause: the fight's time is stopped when the menu is asked for.
    engine::Time::timeScale(0.0f);
    Player_Data::couchPotato = true;
    Utility_MasterClass::aimDownTheScope = true;
    Scene_Manager().LoadSceneMainMenu();  // as the pause menu's button does, with a manager of its own
    // Time scale and couchPotato are restored by the call itself, before another frame runs;
    // aimDownTheScope is checked once the menu is up.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Player_Data::couchPotato);
    RunFor(0.2);
    EXPECT_EQ(Active(), "_Scene02");
    EXPECT_FALSE(Utility_MasterClass::aimDownTheScope);
}

}  // namespace
