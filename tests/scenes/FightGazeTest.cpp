#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FightSceneFixture.h"
#include "combat/ShootControllsActivityManager.h"
#include "data/SceneNames.h"
#include "menu/ActivateByTouch.h"
#include "menu/GazeHeldSheet.h"
#include "menu/MenuRaycasterSelect.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "scenes/PlayerRigPrefab.h"
#include "support/CaseName.h"
#include "world/DisplayScore_SinglePlayer.h"
#include "world/GetDynamitePlayer.h"
#include "world/PlantDynamiteToPortal.h"
#include "world/ScoringManager.h"

namespace {

constexpr float kDegrees = 57.29578f;

// A player who walks up to what the gaze should take and looks straight at it.
class FightGaze : public FightSceneFixture {
protected:
    // Kept from the first look: a dead player's rig is no longer found by name.
    PlayerRigPrefab::Parts Rig() {
        if (!rig_.viewCamera) {
            engine::GameObject* rig = engine::GameObject::Find(PlayerRigPrefab::kName);
            if (rig != nullptr) rig_ = PlayerRigPrefab::PartsOf(*rig);
        }
        return rig_;
    }
    void Look(float yaw, float pitch) {
        const PlayerRigPrefab::Parts parts = Rig();
        parts.cameraHolder->transform().rotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
        parts.viewCamera->transform().rotation(engine::Quaternion::Euler(pitch, yaw, 0.0f));
    }
    void LookAt(engine::Vector3 target) {
        const engine::Vector3 to = target - Rig().viewCamera->transform().position();
        Look(std::atan2(to.x, to.z) * kDegrees, -std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)) * kDegrees);
    }
    // Stands the player a few steps short of the object and holds the look on it for a moment.
    void StandBeforeAndLookAt(engine::GameObject& object) {
        const engine::Vector3 at = object.transform().position();
        ThePlayerGameObject::Instance->SetPOsition({at.x, PlayerAt().y, at.z - 3.0f});
        for (int frame = 0; frame < 6; ++frame) {
            LookAt(object.transform().position());
            Frames(1, 1.0 / 30.0);
        }
    }
    PlayerRigPrefab::Parts rig_;
    static void TouchTheActionButton() { ActivateByTouch::activatedChangedState = !ActivateByTouch::activatedChangedState; }
    void PressAndLook(engine::GameObject& object) {
        TouchTheActionButton();
        LookAt(object.transform().position());
        Frames(1, 1.0 / 30.0);
    }
    // Found hidden too, as the selector hides it.
    static engine::GameObject* ActionButton() {
        auto* touch = engine::FindObjectOfType<ActivateByTouch>(true);
        return touch != nullptr ? &touch->gameObject() : nullptr;
    }
    static std::string ActionLabel() {
        engine::GameObject* action = ActionButton();
        auto* label = action != nullptr ? action->GetComponentInChildren<engine::Text>(true) : nullptr;
        return label != nullptr ? label->text() : std::string();
    }
};

TEST_F(FightGaze, InAMissionTheDynamiteIsCarriedByTheGazeAndPlantedAtTheSocket) {
    LoadFight(SceneNames::kSinglePlayer);
    Frames(30, 1.0 / 30.0);
    engine::GameObject* dynamite = engine::GameObject::FindWithTag(PlantDynamiteToPortal::kDynamiteTag);
    auto* socket = engine::FindObjectOfType<PlantDynamiteToPortal>();
    ASSERT_NE(dynamite, nullptr);
    ASSERT_NE(socket, nullptr);

    StandBeforeAndLookAt(*dynamite);
    ASSERT_TRUE(ActionButton()->activeSelf()) << "the gaze on the dynamite shows the action button";
    EXPECT_EQ(ActionLabel(), "Carry");
    EXPECT_EQ(engine::GameObject::FindWithTag(ShootControllsActivityManager::kTag), nullptr) << "the fire controls give way to it";
    EXPECT_EQ(dynamite->GetComponentInParent<GetDynamitePlayer>(), nullptr);
    PressAndLook(*dynamite);
    EXPECT_NE(dynamite->GetComponentInParent<GetDynamitePlayer>(), nullptr)
        << "the press carries the dynamite";

    StandBeforeAndLookAt(socket->gameObject());
    EXPECT_EQ(ActionLabel(), "Plant");
    EXPECT_FALSE(socket->dynamitePlanted) << "looking alone plants nothing";
    PressAndLook(socket->gameObject());
    EXPECT_TRUE(socket->dynamitePlanted);
    ASSERT_NE(dynamite->transform().parent(), nullptr);
    EXPECT_EQ(&dynamite->transform().parent()->gameObject(), &socket->gameObject());
}

TEST_F(FightGaze, InAMissionTheGazeOutOfReachShowsNoActionButton) {
    LoadFight(SceneNames::kSinglePlayer);
    Frames(30, 1.0 / 30.0);
    engine::GameObject* dynamite = engine::GameObject::FindWithTag(PlantDynamiteToPortal::kDynamiteTag);
    ASSERT_NE(dynamite, nullptr);
    // From the start the dynamite lies beyond the missions' 10 units.
    ASSERT_GT((dynamite->transform().position() - Rig().viewCamera->transform().position()).magnitude(), 10.0f);
    for (int frame = 0; frame < 6; ++frame) {
        LookAt(dynamite->transform().position());
        Frames(1, 1.0 / 30.0);
    }
    EXPECT_FALSE(ActionButton()->activeSelf());
    EXPECT_NE(engine::GameObject::FindWithTag(ShootControllsActivityManager::kTag), nullptr);
}

// The end panel's sheet hangs where the player looked when it showed: turning the view down and
// to the side brings its Menu button under the gaze, and the action button presses it.
TEST_F(FightGaze, TheEndPanelsMenuButtonIsPressedByTheGaze) {
    LoadFight(SceneNames::kSinglePlayer);
    Frames(30, 1.0 / 30.0);
    Look(0.0f, 0.0f);
    ThePlayerGameObject::Instance->TakeDamage(1000);
    DisplayScore_SinglePlayer* panel = DisplayScore_SinglePlayer::Instance.get();
    ASSERT_NE(panel, nullptr);
    for (int second = 0; second < 15 && !panel->score->activeInHierarchy(); ++second) {
        Look(0.0f, 0.0f);
        Frames(30, 1.0 / 30.0);
    }
    ASSERT_TRUE(panel->score->activeInHierarchy());
    Frames(30 * 6, 1.0 / 30.0);  // until the panel is filled and answers
    EXPECT_FALSE(ActionButton()->activeSelf()) << "the gaze rests on the sheet's title, no button";

    // Sweep the view over the sheet until the gaze meets the Menu button.
    bool onMenu = false;
    for (float pitch = 0.0f; pitch < 25.0f && !onMenu; pitch += 1.0f) {
        for (float yaw = 0.0f; yaw > -25.0f && !onMenu; yaw -= 1.0f) {
            Look(yaw, pitch);
            Frames(2, 1.0 / 30.0);
            onMenu = ActionButton()->activeSelf() && ActionLabel() == "Menu";
        }
    }
    ASSERT_TRUE(onMenu) << "no turn of the view brought the gaze onto the Menu button";
    EXPECT_EQ(Active(), SceneNames::kSinglePlayer) << "looking alone goes nowhere";
    TouchTheActionButton();
    Frames(15, 1.0 / 30.0);
    EXPECT_EQ(Active(), SceneNames::kMenu);
}

struct ShiftCase {
    const char* name;
    float yaw;
    float pitch;
    float x;
    float y;
};

class SheetShift : public ::testing::TestWithParam<ShiftCase> {};

// On a 1080-high canvas seen through 60 degrees, a turn of half the view moves the panel by half
// the canvas: the panel stays over the same point of the world.
TEST_P(SheetShift, MovesThePanelAgainstTheTurn) {
    const ShiftCase c = GetParam();
    const engine::Vector2 shift = GazeHeldSheet::ShiftFor(c.yaw, c.pitch, 60.0f, 540.0f);
    EXPECT_NEAR(shift.x, c.x, 0.5f);
    EXPECT_NEAR(shift.y, c.y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Turns, SheetShift,
                         ::testing::Values(ShiftCase{"Still", 0.0f, 0.0f, 0.0f, 0.0f},
                                           ShiftCase{"HalfTheViewRight", 30.0f, 0.0f, -540.0f, 0.0f},
                                           ShiftCase{"HalfTheViewDown", 0.0f, 30.0f, 0.0f, 540.0f},
                                           ShiftCase{"ALittleLeftAndUp", -10.0f, -10.0f, 164.9f, -164.9f}),
                         CaseName());

}  // namespace
