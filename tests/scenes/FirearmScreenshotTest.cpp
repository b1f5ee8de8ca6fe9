/*
 * Runs the game through GameMain once for each weapon id from 1 to 7, using an offscreen video
 * driver, and checks that a picture file is written. The weapon is chosen by writing Player_Data's
 * primary slot before the run. The video driver variable, the installed services and the scene's
 * static state belong to the whole process, so TearDown puts them back before the next case.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "CommandLine.h"
#include "FightTestScene.h"
#include "GameMain.h"
#include "combat/AimButtonManager.h"
#include "combat/ShootButtonManager.h"
#include "combat/ShootControllsActivityManager.h"
#include "combat/ThePlayerGameObject.h"
#include "combat/WeaponChange_Script.h"
#include "data/DataFixture.h"
#include "data/Player_Data.h"
#include "platform/services/GameServices.h"
#include "support/CaseName.h"
#include "support/TemporaryFolder.h"

namespace {

struct HeldCase {
    const char* name;
    int weaponId;
};

// A picture of each weapon held in the test fight, drawn offscreen. The pictures go to the
// folder named by GRAVENMOOR_WEAPON_SHOTS when it is set (to look at them), else to a
// temporary folder.
class FirearmScreenshot : public DataFixture, public ::testing::WithParamInterface<HeldCase> {
protected:
    void TearDown() override {
        engine::GameServices::Install(nullptr);
        FightTestScene::ResetStaticState();
        if (driver_) setenv("SDL_VIDEODRIVER", driver_->c_str(), 1);
        else unsetenv("SDL_VIDEODRIVER");
        DataFixture::TearDown();
    }

    // Empty when the variable was not set before the test; TearDown then removes it instead of
    // leaving an empty string behind.
    std::optional<std::string> driver_;
    support::TemporaryFolder temporary;
};

TEST_P(FirearmScreenshot, DrawsTheHeldWeapon) {
    // Copied into a string at once, since the setenv below may invalidate the pointer getenv
    // returned.
    if (const char* old = std::getenv("SDL_VIDEODRIVER")) driver_ = old;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const char* kept = std::getenv("GRAVENMOOR_WEAPON_SHOTS");
    const std::filesystem::path folder = kept != nullptr ? std::filesystem::path(kept) : temporary.Path();
    const std::filesystem::path picture = folder / (std::string(GetParam().name) + ".png");
    Player_Data::PrimaryWeaponSlot(GetParam().weaponId);
    FightTestScene::Register();
    // The cloud folder stays temporary even when the pictures go to a kept folder, so only
    // pictures collect there.
    ParsedCommandLine parsed = CommandLine::Parse({"--offline", "--cloud-dir", temporary.Path().string(), "--scene",
                                                   FightTestScene::kName, "--frames", "40", "--seed", "7",
                                                   "--screenshot", picture.string()});
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(GameMain::Run(parsed.options), 0);
    ASSERT_TRUE(std::filesystem::exists(picture));
    // An empty file would also exist, hence a floor on the size; what the picture shows is not
    // checked.
    EXPECT_GT(std::filesystem::file_size(picture), 1000u);
}

INSTANTIATE_TEST_SUITE_P(SevenWeapons, FirearmScreenshot,
                         ::testing::Values(HeldCase{"Glock", 1}, HeldCase{"DoubleBarrel", 2}, HeldCase{"Thompson", 3},
                                           HeldCase{"M4", 4}, HeldCase{"AK47", 5}, HeldCase{"Sniper", 6},
                                           HeldCase{"M110", 7}),
                         CaseName());

}  // namespace
