#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CommandLine.h"
#include "FightTestScene.h"
#include "GameMain.h"
#include "combat/AimButtonManager.h"
#include "combat/ShootButtonManager.h"
#include "combat/ShootControllsActivityManager.h"
#include "combat/ThePlayerGameObject.h"
#include "combat/WeaponChange_Script.h"
#include "combat/WeaponStatus.h"
#include "data/DataFixture.h"
#include "data/Player_Data.h"
#include "platform/services/GameServices.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr int kM4 = 4;
constexpr int kGlock = 1;
constexpr int kM4Clip = 30;

// The test fight played headless from tests/scenes/scripts/fight.input, as the game runs it.
class FightInputScriptTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        FightTestScene::ResetStaticState();
        Player_Data::PrimaryWeaponSlot(kM4);
        Player_Data::SecondaryWeaponSlot(kGlock);
        FightTestScene::Register();
        const std::string script = std::string(GRAVENMOOR_SOURCE_DIR) + "/tests/scenes/scripts/fight.input";
        ParsedCommandLine parsed =
            CommandLine::Parse({"--headless", "--offline", "--cloud-dir", temporary.Path().string(), "--scene",
                                FightTestScene::kName, "--input", script, "--frames", "500"});
        ASSERT_EQ(parsed.error, "");
        ASSERT_EQ(GameMain::Run(parsed.options), 0);
        ASSERT_GT(FightRecorder::frames.size(), 480u);
    }
    void TearDown() override {
        engine::GameServices::Install(nullptr);
        FightTestScene::ResetStaticState();
        DataFixture::TearDown();
    }
    static const FightSnapshot& At(float seconds) { return FightRecorder::At(seconds); }

    support::TemporaryFolder temporary;
};

TEST_F(FightInputScriptTest, OneFightFromLookingToThePause) {
    // A drag of 600 pixels on the right half turns the view and the holder 40 degrees.
    EXPECT_NEAR(At(0.7f).viewYaw, 0.0f, 0.01f);
    EXPECT_NEAR(At(1.15f).viewYaw, 40.0f, 0.05f);
    EXPECT_NEAR(At(1.15f).holderYaw, 40.0f, 0.05f);

    // The stick pushed up walks where the view looks.
    const engine::Vector3 walked = At(2.3f).holderPosition - At(1.15f).holderPosition;
    EXPECT_GT(walked.magnitude(), 3.0f);
    EXPECT_NEAR(std::atan2(walked.x, walked.z) * 57.2958f, 40.0f, 0.5f);
    EXPECT_NEAR(walked.y, 0.0f, 1e-3f);

    // Fire held by one finger while another presses aim.
    const FightSnapshot& both = At(2.8f);
    EXPECT_TRUE(both.pressedDown);
    EXPECT_TRUE(both.aimButton);
    EXPECT_TRUE(both.aimDownTheScope);
    EXPECT_TRUE(At(3.05f).pressedDown);
    EXPECT_FALSE(At(3.15f).pressedDown);
    EXPECT_FALSE(At(3.3f).aimDownTheScope);
    // Held from 2.5 s to 3.1 s at the M4's 0.15 s between shots.
    const int spent = kM4Clip - At(3.3f).clip;
    EXPECT_GE(spent, 4);
    EXPECT_LE(spent, 5);
    EXPECT_EQ(At(3.3f).reserve, WeaponStatus::kStartingReserve);

    // The reload asks the held weapon; its animation's last event refills the clip from the
    // reserve, 1.1 s in at the M4's reload speed.
    EXPECT_TRUE(At(3.5f).reloadRequested);
    EXPECT_TRUE(At(4.4f).reloadRequested);
    EXPECT_EQ(At(4.65f).clip, kM4Clip);
    EXPECT_EQ(At(4.65f).reserve, WeaponStatus::kStartingReserve - spent);
    EXPECT_FALSE(At(4.65f).reloadRequested);

    // A burst, then to the secondary and back through the holder's animation: the clip is full
    // again and the reserve is what it was.
    const FightSnapshot& beforeChange = At(5.1f);
    EXPECT_LT(beforeChange.clip, kM4Clip);
    EXPECT_EQ(beforeChange.heldWeapon, kM4);
    EXPECT_EQ(At(6.2f).heldWeapon, kGlock);
    const FightSnapshot& back = At(7.5f);
    EXPECT_EQ(back.heldWeapon, kM4);
    EXPECT_EQ(back.clip, kM4Clip);
    EXPECT_EQ(back.reserve, beforeChange.reserve);

    // The pause stops game time, and a drag then leaves the view where it was.
    const FightSnapshot& paused = At(7.85f);
    EXPECT_EQ(paused.timeScale, 0.0f);
    const FightSnapshot& afterDrag = At(8.2f);
    EXPECT_EQ(afterDrag.timeScale, 0.0f);
    EXPECT_NEAR(afterDrag.viewYaw, paused.viewYaw, 1e-4f);
    EXPECT_NEAR(afterDrag.viewPitch, paused.viewPitch, 1e-4f);
    EXPECT_EQ(afterDrag.holderPosition, paused.holderPosition);
}

}  // namespace
