/*
 * Plays the two ways a fight ends on the end range, the player's death and a zombie at the end
 * line, and follows each to its own score panel. Both cases start with half a second of frames
 * before they touch anything, then set the cause directly and let eight seconds of frames carry
 * the fade and the panel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/DisplayPlayerHealth.h"
#include "data/SceneNames.h"
#include "platform/ui/Button.h"
#include "scenes/EndRangeScene.h"
#include "scenes/GameScenes.h"
#include "scenes/ZombiePrefab.h"
#include "world/DisplayScore_LazyMode.h"
#include "world/DisplayScore_SinglePlayer.h"
#include "world/WorldFixture.h"

namespace {

// The end range as the game builds it: the end panels on the fight HUD, the end line's trigger.
class EndRangeTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        GameScenes::RegisterAll();
        ASSERT_TRUE(runtime->LoadSceneNow(SceneNames::kEndRange));
    }
    // Runs whole frames of 1/30 s, so 0.5 gives 15 frames and 8 gives 240. The cast drops any part
    // of a frame.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 30.0f), 1.0 / 30.0); }
    // Searches hidden children too and returns null when no button has the name, so callers check
    // the result first.
    static engine::Button* ButtonNamed(engine::GameObject& under, const std::string& name) {
        std::vector<engine::Button*> buttons;
        under.GetComponentsInChildren<engine::Button>(buttons, true);
        for (engine::Button* button : buttons)
            if (button->gameObject().name() == name) return button;
        return nullptr;
    }
};

TEST_F(EndRangeTest, ThePlayersDeathFadesIntoTheMissionPanelOnTheHudsDamagePanel) {
    Seconds(0.5f);
    DisplayScore_SinglePlayer* panel = DisplayScore_SinglePlayer::Instance.get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(DisplayPlayerHealth::Instance && DisplayPlayerHealth::Instance->damagePannel);
    // Compares addresses: the mission panel has to sit on the very object that carries the HUD's
    // damage panel.
    EXPECT_EQ(&DisplayPlayerHealth::Instance->damagePannel->gameObject(), &panel->gameObject());
    EXPECT_FALSE(panel->score->activeSelf());
    // No damage call is made, so the running frames have to pick the death up from the value.
    Player_Data::_hitPoints = 0;
    Seconds(8.0f);
    EXPECT_EQ(panel->title->text(), "Defeat!!!");
    EXPECT_TRUE(panel->score->activeSelf());
    EXPECT_TRUE(panel->enableClicking->enabled());
}

TEST_F(EndRangeTest, AZombieAtTheLazyEndLineEndsTheFightAndThePanelLeadsBackToTheMenu) {
    Seconds(0.5f);
    ZombiePrefab::Build(ZombieType::Walker)->transform().position({0.0f, 0.0f, EndRangeScene::kEndLineZ});
    Seconds(8.0f);
    EXPECT_TRUE(ScoringManager::endgame);
    DisplayScore_LazyMode* panel = DisplayScore_LazyMode::Instance.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->score->activeSelf());
    engine::Button* toMenu = ButtonNamed(*panel->score, "Score Menu");
    ASSERT_NE(toMenu, nullptr);
    // Invokes the listeners directly, with no pointer event and no frame before the scene's name
    // is read.
    toMenu->onClick.Invoke();
    EXPECT_EQ(Scene_Manager::activeSceneName, SceneNames::kMenu);
}

}  // namespace
