/*
 * Taps the menu's pause, resume and sofa buttons at fixed pixel positions and checks what each
 * does to the pause parts, to game time and to the fire button's place. Taps go through the
 * runtime as touches with frames between them, and the results are read back from the scene's
 * objects, the engine's clock and the class-wide couch setting.
 */
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "combat/ShootControllsActivityManager.h"
#include "data/Player_Data.h"
#include "data/Scene_Manager.h"
#include "menu/EnableMenuWeapons.h"
#include "platform/core/Time.h"
#include "scenes/GameScenes.h"
#include "scenes/MenuScene.h"

using engine::GameObject;
using engine::InputEvent;

namespace {

// The menu as the game builds it, pressed where a player's finger lands (pixels from the bottom
// left of a 1280 x 720 screen, as docs/controls.md gives them).
class MenuPauseTest : public MenuFixture {
protected:
    static constexpr float kPauseX = 970.0f, kPauseY = 648.0f;
    static constexpr float kSofaX = 970.0f, kSofaY = 598.0f;
    static constexpr float kResumeX = 640.0f, kResumeY = 427.0f;

    void SetUp() override {
        GameScenes::RegisterAll();
        ASSERT_TRUE(runtime.LoadSceneNow(MenuScene::kName));
        Frames(2);
    }
    // Press and release each get their own frame, so the UI sees the finger down before it sees it
    // lifted.
    void Tap(float x, float y) {
        Touch(InputEvent::Type::TouchDown, 5, x, y);
        Frames(1);
        Touch(InputEvent::Type::TouchUp, 5, x, y);
        Frames(1);
    }
    // Reads each part's own active flag in child order, the third being the way back. Without a
    // pause menu the list stays empty, which matches no four-part expectation.
    static std::vector<bool> PausePartsShown() {
        std::vector<bool> shown;
        GameObject* menu = GameObject::Find("Pause Menu");
        for (int i = 0; menu != nullptr && i < 4; ++i) shown.push_back(menu->child(i)->activeSelf());
        return shown;
    }
    // The screen position of the training zone's fire button, in pixels.
    static engine::Vector3 FireButtonAt() {
        // Looked up anew on each call, so the position is also right after the scene has been
        // loaded again.
        GameObject* controls = engine::FindObjectOfType<EnableMenuWeapons>()->weaponControls.get();
        return controls->GetComponent<ShootControllsActivityManager>()->shootButtonInteractable->transform().position();
    }
};

TEST_F(MenuPauseTest, ThePauseShowsThePanelResumeAndQuitButNotTheWayBackAndStopsGameTime) {
    ASSERT_EQ(PausePartsShown(), (std::vector<bool>{false, false, false, false}));
    Tap(kPauseX, kPauseY);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(PausePartsShown(), (std::vector<bool>{true, true, false, true}));
    // Taken once the pause holds, so 30 further frames must leave it exactly equal.
    const float before = engine::Time::time();
    Frames(30);
    EXPECT_EQ(engine::Time::time(), before) << "game time ran on in the pause";

    // Frames still run at time scale 0, which lets this tap be handled during the pause.
    Tap(kResumeX, kResumeY);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(PausePartsShown(), (std::vector<bool>{false, false, false, false}));
    Frames(30);
    EXPECT_GT(engine::Time::time(), before);
}

TEST_F(MenuPauseTest, TheSofaFlipsTheSettingAndMovesTheFireButtonThereAndBack) {
    const engine::Vector3 normal = FireButtonAt();
    EXPECT_NEAR(normal.x, 1120.0f, 0.5f);
    // The sofa flips the setting, so the start value decides what the first tap gives.
    ASSERT_FALSE(Player_Data::couchPotato);
    Tap(kSofaX, kSofaY);
    EXPECT_TRUE(Player_Data::couchPotato);
    const engine::Vector3 onTheCouch = FireButtonAt();
    // From 1120 to 800 is a move of 320 pixels to the left at the same height.
    EXPECT_NEAR(onTheCouch.x, 800.0f, 0.5f);
    EXPECT_NEAR(onTheCouch.y, normal.y, 0.5f);
    Tap(kSofaX, kSofaY);
    EXPECT_FALSE(Player_Data::couchPotato);
    EXPECT_NEAR(FireButtonAt().x, normal.x, 0.5f);
    EXPECT_NEAR(FireButtonAt().y, normal.y, 0.5f);
}

TEST_F(MenuPauseTest, LoadingTheMenuAgainGetsUpFromTheCouch) {
    Tap(kSofaX, kSofaY);
    ASSERT_TRUE(Player_Data::couchPotato);
    // Goes through the game's own loader, and the frames after it give the load time to finish.
    engine::FindObjectOfType<Scene_Manager>()->LoadSceneMainMenu();
    Frames(30);
    // The setting is class-wide, so replacing the scene's objects would not by itself clear it.
    EXPECT_FALSE(Player_Data::couchPotato);
    EXPECT_NEAR(FireButtonAt().x, 1120.0f, 0.5f);
}

}  // namespace
