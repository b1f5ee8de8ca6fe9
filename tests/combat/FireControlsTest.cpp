/*
 * Drives the on-screen fire and aim controls with simulated touches and checks the static flags
 * they set. An accepted press flips shootButton, so a change of that flag marks a new shot, while
 * pressedDown is true only as long as the finger holds. A frame runs after a touch so that the
 * controls have handled it before a flag is read. Because the flags are static they outlive a
 * scene, and the buttons clear them on starting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewFixture.h"
#include "combat/ShootControllsActivityManager.h"
#include "data/Player_Data.h"
#include "data/Utility_MasterClass.h"
#include "scenes/FightHud.h"

namespace {

// Screen pixels of a 1280 x 720 screen (docs/controls.md).
constexpr float kFireX = 1120.0f, kFireY = 220.0f;
constexpr float kAimX = 960.0f, kAimY = 120.0f;

class FireControlsTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        Load("FireControls", [] { FightHud::Build(nullptr); });
        // Lets the buttons start, which clears their flags; a press sent before this frame could
        // be wiped out by it.
        Frames(1);
    }
    // A press or a release of the fire button by finger 1, then one frame.
    void Fire(bool down) {
        if (down) Down(1, kFireX, kFireY);
        else Up(1, kFireX, kFireY);
        Frames(1);
    }
};

// One row: the touches sent in order, and both flags as expected after the last of them.
struct FirePresses {
    const char* name;
    std::vector<bool> presses;  // true a press, false a release
    bool shootButton;
    bool pressedDown;
};

class FireButtonPresses : public FireControlsTest, public ::testing::WithParamInterface<FirePresses> {};

TEST_P(FireButtonPresses, FlipTheShotAndHoldWhileDown) {
    for (bool press : GetParam().presses) Fire(press);
    EXPECT_EQ(ShootButtonManager::shootButton, GetParam().shootButton);
    EXPECT_EQ(ShootButtonManager::pressedDown, GetParam().pressedDown);
}

// The number of presses decides shootButton, the last touch alone decides pressedDown. In
// TapThenHeld the first press turns shootButton true, the release only ends the hold, and the
// second press turns shootButton back to false with the hold on. The empty list of Untouched
// checks the start values.
INSTANTIATE_TEST_SUITE_P(Presses, FireButtonPresses,
                         ::testing::Values(FirePresses{"Untouched", {}, false, false},
                                           FirePresses{"Held", {true}, true, true},
                                           FirePresses{"OneTap", {true, false}, true, false},
                                           FirePresses{"TwoTaps", {true, false, true, false}, false, false},
                                           FirePresses{"TapThenHeld", {true, false, true}, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FireControlsTest, AReleaseAfterTheImagesWentOffStillEndsTheHold) {
    Fire(true);
    ShootControllsActivityManager::Instance->EnableShootButton(false);
    Fire(false);
    EXPECT_FALSE(ShootButtonManager::pressedDown);
    // Switched off, the button takes no new press.
    Fire(true);
    // Still true from the first press: had the second been accepted, it would have flipped the
    // flag to false.
    EXPECT_TRUE(ShootButtonManager::shootButton);
    EXPECT_FALSE(ShootButtonManager::pressedDown);
    ShootControllsActivityManager::Instance->EnableShootButton(true);
    // Finger 1 is still down from the ignored press, so it is lifted first; the next press then
    // counts as a new one.
    Fire(false);
    Fire(true);
    EXPECT_FALSE(ShootButtonManager::shootButton);
    EXPECT_TRUE(ShootButtonManager::pressedDown);
}

// Separate finger ids let both touches be down together, and lifting finger 2 must not end the
// hold of finger 1.
TEST_F(FireControlsTest, FireHeldByOneFingerWhileAnotherAims) {
    Down(1, kFireX, kFireY);
    Frames(1);
    Down(2, kAimX, kAimY);
    Frames(1);
    EXPECT_TRUE(ShootButtonManager::pressedDown);
    EXPECT_TRUE(AimButtonManager::aimButton);
    EXPECT_TRUE(Utility_MasterClass::aimDownTheScope);
    Up(2, kAimX, kAimY);
    Frames(1);
    // The aim stays until the next press; the fire finger still holds.
    EXPECT_TRUE(AimButtonManager::aimButton);
    EXPECT_TRUE(ShootButtonManager::pressedDown);
    Down(2, kAimX, kAimY);
    Frames(1);
    EXPECT_FALSE(Utility_MasterClass::aimDownTheScope);
}

// No frame runs between SetActive and the checks, so readyToEngage has to change within the
// activation call itself.
TEST_F(FireControlsTest, TheControlsAreReadyExactlyWhileTheirObjectIsActive) {
    ShootControllsActivityManager* controls = ShootControllsActivityManager::Instance.get();
    ASSERT_NE(controls, nullptr);
    EXPECT_TRUE(controls->readyToEngage);
    controls->gameObject().SetActive(false);
    EXPECT_FALSE(controls->readyToEngage);
    controls->gameObject().SetActive(true);
    EXPECT_TRUE(controls->readyToEngage);
}

// The flags are set as an unfinished hold would leave them. If the second scene did not clear
// them, it would open with fire held and the aim on.
TEST_F(FireControlsTest, StartingTheButtonsClearsFlagsLeftFromTheLastScene) {
    ShootButtonManager::shootButton = true;
    ShootButtonManager::pressedDown = true;
    AimButtonManager::aimButton = true;
    Load("FireControlsAgain", [] { FightHud::Build(nullptr); });
    Frames(1);
    EXPECT_FALSE(ShootButtonManager::shootButton);
    EXPECT_FALSE(ShootButtonManager::pressedDown);
    EXPECT_FALSE(AimButtonManager::aimButton);
}

// A touch at (1000, 600) flips couchPotato. While it is on, fire answers at x = 800 instead of
// 1120, and that touch must not reach the aim button.
TEST_F(FireControlsTest, TheCouchToggleMovesTheFireButtonAndBringsItBackWhereItWas) {
    Down(5, 1000.0f, 600.0f);
    Frames(1);
    Up(5, 1000.0f, 600.0f);
    Frames(1);
    ASSERT_TRUE(Player_Data::couchPotato);
    Down(1, 800.0f, 220.0f);
    Frames(1);
    EXPECT_TRUE(ShootButtonManager::pressedDown);
    EXPECT_FALSE(AimButtonManager::aimButton);
    Up(1, 800.0f, 220.0f);
    Frames(1);
    Down(5, 1000.0f, 600.0f);
    Frames(1);
    Up(5, 1000.0f, 600.0f);
    Frames(1);
    EXPECT_FALSE(Player_Data::couchPotato);
    Fire(true);
    EXPECT_TRUE(ShootButtonManager::pressedDown);
    // This is the second accepted press in the scene: the one at x = 800 turned the flag true, and
    // this one turns it back.
    EXPECT_FALSE(ShootButtonManager::shootButton);
}

}  // namespace
