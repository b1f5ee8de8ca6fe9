/*
 * Covers the pause: which menu parts and controls each scene shows, what losing focus does, and
 * how time, physics and head tracking behave while the game stands still. GamePauseTest builds a
 * small scene around GamePause_Script and reads the menu back as a string of digits, which the
 * parameterised tests compare with their tables. CouchPotatoTest uses a separate scene with a
 * headset, because it checks the fire button's place and the view's centre. Time scale, physics
 * simulation and the paused flag are static state, so the tests check that they are put back as
 * well as set.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "ViewFixture.h"
#include "ViewRig.h"
#include "combat/CouchPotato.h"
#include "combat/GamePause_Script.h"
#include "combat/MenuRaycasterSelect.h"
#include "combat/NoPhysicsOnPause.h"
#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "data/Utility_MasterClass.h"
#include "platform/input/VR.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Counts a delayed call, to see game time stand still.
class Alarm : public engine::Behaviour {
public:
    // Invoke names its target by a string, and this table ties "Ring" to the member function, so
    // the two spellings must agree. The table is built on the first call and shared by all alarms.
    const engine::MethodTable& methods() const override {
        static const auto table = engine::MethodTable::Of<Alarm>({{"Ring", &Alarm::Ring}});
        return table;
    }
    void Ring() { ++rings; }
    int rings = 0;
};

class GamePauseTest : public ViewFixture {
protected:
    // A pause with its four menu parts, the gaze pointer, the joystick and the couch toggle.
    void LoadPause(const char* sceneName, bool withControls = true) {
        // Builds the scene and steps one frame, so the state a test reads right after this call is
        // the one the components have set up at their start. With withControls false the scene has
        // the menu and the alarm but no pointer, joystick or couch toggle.
        Load(sceneName, [this, withControls] {
            engine::GameObject* object = engine::GameObject::Create("Game Pause");
            pause = object->AddComponent<GamePause_Script>();
            object->AddComponent<NoPhysicsOnPause>();
            engine::GameObject* menu = ViewRig::Child("Pause Menu", object);
            pause->pauseMenuUI = menu;
            // The index here is the position in the string from Shown, so the order in which the
            // parts are created decides what the scene table means.
            for (int i = 0; i < 4; ++i) parts[static_cast<std::size_t>(i)] = ViewRig::Child("Part", menu);
            alarm = object->AddComponent<Alarm>();
            if (!withControls) return;
            pointer = engine::GameObject::Create("Gaze Pointer");
            pointer->tag(MenuRaycasterSelect::kPointerTag);
            gaze = pointer->AddComponent<MenuRaycasterSelect>();
            joystick = engine::GameObject::Create("Joystick");
            joystick->tag("LeftJoystick");
            potato = engine::GameObject::Create("Potato");
            potato->tag(CouchPotato::kTag);
        });
        Frames(1);
    }
    // Gives one digit for each menu part in order of creation, '1' when its own switch is on:
    // "1101" means that only the third part is hidden. It reads activeSelf, so the switch of the
    // menu above the parts does not enter into it.
    std::string Shown() const {
        std::string shown;
        for (engine::GameObject* part : parts) shown += part->activeSelf() ? '1' : '0';
        return shown;
    }

    // Plain pointers into the scene that LoadPause built. The last four stay null when it was
    // called without controls.
    GamePause_Script* pause = nullptr;
    Alarm* alarm = nullptr;
    std::array<engine::GameObject*, 4> parts{};
    engine::GameObject* pointer = nullptr;
    MenuRaycasterSelect* gaze = nullptr;
    engine::GameObject* joystick = nullptr;
    engine::GameObject* potato = nullptr;
};

struct SceneCase {
    const char* name;
    const char* scene;
    // Compared with Shown during the pause, while the three flags below are compared before the
    // pause begins.
    const char* shownInPause;
    bool pointerShown;
    bool joystickShown;
    bool potatoShown;
};

class PausePerScene : public GamePauseTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(PausePerScene, ShowsTheMenuPartsOfTheSceneAndHidesThemOnResume) {
    const SceneCase& c = GetParam();
    LoadPause(c.scene);
    EXPECT_EQ(Shown(), "0000");
    EXPECT_EQ(pointer->activeSelf(), c.pointerShown);
    // The gaze script's run flag has to agree with its pointer: where the pointer is hidden the
    // script must not run either.
    EXPECT_EQ(gaze->scriptRun, c.pointerShown);
    EXPECT_EQ(joystick->activeSelf(), c.joystickShown);
    EXPECT_EQ(potato->activeSelf(), c.potatoShown);
    pause->PauseGame();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(GamePause_Script::gamePaused);
    EXPECT_EQ(Shown(), c.shownInPause);
    pause->ResumeGame();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(GamePause_Script::gamePaused);
    EXPECT_EQ(Shown(), "0000");
    EXPECT_EQ(GamePause_Script::sceneName, c.scene);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, PausePerScene,
    ::testing::Values(SceneCase{"Menu", SceneNames::kMenu, "1101", true, true, true},
                      SceneCase{"LazyMode", SceneNames::kLazyMode, "1111", false, false, true},
                      SceneCase{"Missions", SceneNames::kSinglePlayer, "1111", false, true, false},
                      SceneCase{"HardCore", SceneNames::kHardCore, "1111", false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePauseTest, ASceneWithoutTheControlsOrAMenuStartsAndPauses) {
    LoadPause(SceneNames::kHardCore, false);
    // The menu is taken away after the start, so both calls below meet a null menu as well as the
    // absent controls. Getting through them with time running again is the whole check.
    pause->pauseMenuUI = nullptr;
    pause->PauseGame();
    pause->ResumeGame();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The counterpart of FocusAfterTheEnd: here the game is not over, so getting focus back must not
// resume by itself, and both the zero time scale and the menu have to stay.
TEST_F(GamePauseTest, FocusLostInAFightPausesAndStaysPausedWhenItComesBack) {
    LoadPause(SceneNames::kSinglePlayer);
    runtime->NotifyFocus(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(Shown(), "1111");
    runtime->NotifyFocus(true);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(Shown(), "1111");
}

struct FocusCase {
    const char* name;
    float timeScaleBefore;
};

class FocusAfterTheEnd : public GamePauseTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusAfterTheEnd, ResumesWithTheTimeScaleItFound) {
    LoadPause(SceneNames::kSinglePlayer);
    // Set after the load and before the focus is lost, so the focus handling finds a finished
    // game.
    Utility_MasterClass::gameOver = true;
    engine::Time::timeScale(GetParam().timeScaleBefore);
    runtime->NotifyFocus(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    runtime->NotifyFocus(true);
    // The scale has to be the one found before the pause, not a plain 1. For "SlowedDown" it goes
    // 0.3, then 0 without focus, then 0.3 again, and the menu parts are hidden at the end.
    EXPECT_EQ(engine::Time::timeScale(), GetParam().timeScaleBefore);
    EXPECT_EQ(Shown(), "0000");
}

// The landing zone slows a finished world to a standstill; that stays a standstill.
INSTANTIATE_TEST_SUITE_P(TimeScales, FocusAfterTheEnd,
                         ::testing::Values(FocusCase{"Running", 1.0f}, FocusCase{"SlowedDown", 0.3f},
                                           FocusCase{"Standstill", 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePauseTest, ThePauseStopsPhysicsAndDelayedCalls) {
    LoadPause(SceneNames::kSinglePlayer);
    alarm->Invoke("Ring", 0.5f);
    pause->PauseGame();
    // The alarm is due after half a second, or 30 frames. These 60 frames would ring it if game
    // time ran on during the pause.
    Frames(60);
    EXPECT_FALSE(engine::Physics::autoSimulation());
    EXPECT_EQ(alarm->rings, 0);
    pause->ResumeGame();
    // Gives the physics switch a frame to follow the resumed time before it is read. With the 30
    // frames further down this makes 31 frames of game time, just past the alarm's half second.
    Frames(1);
    EXPECT_TRUE(engine::Physics::autoSimulation());
    Frames(30);
    EXPECT_EQ(alarm->rings, 1);
}

TEST_F(GamePauseTest, LeavingFromThePauseLeavesTheNextScenesPhysicsRunning) {
    LoadPause(SceneNames::kSinglePlayer);
    pause->PauseGame();
    Frames(1);
    ASSERT_FALSE(engine::Physics::autoSimulation());
    // Only the time scale is put back, without ResumeGame, as when a scene is left from the pause
    // menu. The physics switch is static and would otherwise carry over into the next scene still
    // turned off.
    engine::Time::timeScale(1.0f);
    // This scene holds no NoPhysicsOnPause, so nothing in it could turn the simulation on again.
    Load(SceneNames::kMenu, [] { engine::GameObject::Create("Menu Without The Switch"); });
    Frames(1);
    EXPECT_TRUE(engine::Physics::autoSimulation());
}

TEST_F(GamePauseTest, TheHeadTrackingIsRecentredHalfASecondAfterTheStartAndOnResume) {
    UseGyroscope();
    engine::ScriptedVRDevice* headset = UseHeadset();
    Load(SceneNames::kSinglePlayer, [this] {
        ViewRig::Build();
        pause = engine::GameObject::Create("Game Pause")->AddComponent<GamePause_Script>();
    });
    headset->SetHeadRotation(Quaternion::Euler(0.0f, 40.0f, 0.0f));
    // 20 frames are a third of a second, before the recentring, so the raw yaw of 40 degrees still
    // shows. The next 20 bring the time to two thirds of a second, past it, and the same head pose
    // then counts as straight ahead.
    Frames(20);
    EXPECT_NEAR(engine::VR::CenterEyeRotation().eulerAngles().y, 40.0f, 0.01f);
    Frames(20);
    EXPECT_NEAR(Quaternion::Angle(engine::VR::CenterEyeRotation(), Quaternion::identity()), 0.0f, 0.05f);
    // With 40 degrees already taken as the centre, a turn to 70 would leave the view 30 degrees
    // off. No frame is stepped after ResumeGame, so the recentring has to happen within that call.
    headset->SetHeadRotation(Quaternion::Euler(0.0f, 70.0f, 0.0f));
    pause->PauseGame();
    pause->ResumeGame();
    EXPECT_NEAR(Quaternion::Angle(engine::VR::CenterEyeRotation(), Quaternion::identity()), 0.0f, 0.05f);
}

class CouchPotatoTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        UseGyroscope();
        headset = UseHeadset();
        Load("Couch", [this] {
            ViewRig::Build();
            engine::GameObject* toggle = engine::GameObject::Create("Potato");
            couch = toggle->AddComponent<CouchPotato>();
            // Shows up in both expected heights of the move test: 150 + 15 = 165 on the couch and
            // 200 + 15 = 215 at the normal place.
            couch->yOffset = 15.0f;
            fire = engine::GameObject::Create("Fire")->AddComponent<engine::Image>();
            couch->shootImage = fire;
            couch->normalPosition = Anchor("Normal", {1100.0f, 200.0f, 0.0f});
            couch->potatoPosition = Anchor("Potato", {900.0f, 150.0f, 0.0f});
        });
        Frames(40);
    }
    // Puts an empty object at a world position and returns its rect. The scene owns the object, so
    // the pointer is good only as long as the scene is.
    static engine::RectTransform* Anchor(const char* name, Vector3 at) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->transform().position(at);
        return &engine::RectTransform::Of(*o);
    }
    engine::ScriptedVRDevice* headset = nullptr;
    CouchPotato* couch = nullptr;
    engine::Image* fire = nullptr;
};

TEST_F(CouchPotatoTest, MovesTheFireButtonToTheCouchAndBack) {
    couch->BeCouchPotato();
    EXPECT_TRUE(Player_Data::couchPotato);
    EXPECT_EQ(fire->transform().position(), Vector3(900.0f, 165.0f, 0.0f));
    couch->BeCouchPotato();
    EXPECT_FALSE(Player_Data::couchPotato);
    // The way back is not a mirror of the way there. The normal anchor's x of 1100 comes out as
    // 1080, 20 to the left, while the couch anchor's x of 900 is taken as it is.
    EXPECT_EQ(fire->transform().position(), Vector3(1080.0f, 215.0f, 0.0f));
}

TEST_F(CouchPotatoTest, RecentresOnlyWhenTheSettingGoesOff) {
    headset->SetHeadRotation(Quaternion::Euler(0.0f, 40.0f, 0.0f));
    couch->BeCouchPotato();
    // Turning the setting on must leave the view alone, so the head's 40 degrees are still there.
    // Only the second call, which turns it off, makes that pose the new centre.
    EXPECT_NEAR(engine::VR::CenterEyeRotation().eulerAngles().y, 40.0f, 0.01f);
    couch->BeCouchPotato();
    EXPECT_NEAR(Quaternion::Angle(engine::VR::CenterEyeRotation(), Quaternion::identity()), 0.0f, 0.05f);
}

}  // namespace
