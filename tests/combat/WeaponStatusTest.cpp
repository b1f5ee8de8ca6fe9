/*
 * Checks the ammunition rules of a single weapon with no holder around it: the reserve, the clip,
 * the reload arithmetic and what the HUD shows. Each test spawns the weapon beside two tagged
 * texts, sets its numbers and then calls Reloaded, runs a frame or switches the object off and on.
 * Which of these is used matters, because Reloaded writes both texts at once, while a clip count
 * set directly reaches its text only on the next frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "CombatFixture.h"
#include "HolderScene.h"
#include "data/SceneNames.h"
#include "support/CaseName.h"

namespace {

// One plain weapon on its own, with the HUD's two ammunition texts.
class WeaponStatusTest : public CombatFixture {
protected:
    void Weapon(const char* sceneName) {
        Load(sceneName, [this] {
            FirearmPrefabs::RegisterAll();
            // The templates are registered before one is instantiated by name, and the texts are
            // made before the weapon, so they exist by the time it looks for their tags.
            reserveText = HolderScene::Tagged<engine::Text>("Reserve", WeaponStatus::kAmmoInStockTag);
            clipText = HolderScene::Tagged<engine::Text>("Clip", WeaponStatus::kBulletsInClipTag);
            status = engine::Instantiate(engine::Prefab(FirearmPrefabs::Name(4)))->GetComponent<WeaponStatus>();
        });
    }

    // Handles, since the scene owns these objects and the fixture outlives the builder that made
    // them.
    engine::Handle<WeaponStatus> status;
    engine::Handle<engine::Text> reserveText;
    engine::Handle<engine::Text> clipText;
};

TEST_F(WeaponStatusTest, FreshWeaponCarriesSixtyInReserveAndAFullClipShownOnTheHud) {
    Weapon(SceneNames::kSinglePlayer);
    Frames(1);
    EXPECT_EQ(status->AmmoInStock(), 60);
    EXPECT_EQ(reserveText->text(), "60");
    EXPECT_EQ(clipText->text(), std::to_string(status->clipSize));
    EXPECT_GT(status->clipSize, 0);
}

struct ReloadCase {
    std::string name;
    const char* scene;
    int clip, clipSize, reserve;
    int clipAfter, reserveAfter;
};

void PrintTo(const ReloadCase& c, std::ostream* os) { *os << c.name; }

class Reloaded : public WeaponStatusTest, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(Reloaded, FillsTheClipFromTheReserveAndClearsTheReloadFlags) {
    const ReloadCase& c = GetParam();
    Weapon(c.scene);
    Frames(1);
    // Written after the first frame, so that the weapon's own start-up values cannot replace those
    // of the case.
    status->clipSize = c.clipSize;
    status->bulletsInClip = c.clip;
    status->AmmoInStock(c.reserve);
    // All three flags are raised, so that each one's clearing can be seen.
    status->realoading = status->reloadPlayerButton = status->emptyGun = true;

    status->Reloaded();

    EXPECT_EQ(status->bulletsInClip, c.clipAfter);
    EXPECT_EQ(status->AmmoInStock(), c.reserveAfter);
    // No frame runs between the reload and these checks, so Reloaded has to update the texts
    // itself.
    EXPECT_EQ(reserveText->text(), std::to_string(c.reserveAfter));
    EXPECT_EQ(clipText->text(), std::to_string(c.clipAfter));
    EXPECT_FALSE(status->realoading);
    EXPECT_FALSE(status->reloadPlayerButton);
    EXPECT_FALSE(status->emptyGun);
}

// The need is the clip size less the rounds in the clip. With 5 of 30 the need is 25, but a
// reserve of 10 gives only 10, so the clip ends at 15 and the reserve at 0. Lazy mode adds the
// need instead of taking it: 60 + 8 = 68.
INSTANTIATE_TEST_SUITE_P(
    WeaponStatusTest, Reloaded,
    ::testing::Values(ReloadCase{"ReserveShortOfTheNeed", SceneNames::kSinglePlayer, 5, 30, 10, 15, 0},
                      ReloadCase{"EmptyClipPlentyInReserve", SceneNames::kHardCore, 0, 30, 100, 30, 70},
                      ReloadCase{"ReserveExactlyTheNeed", SceneNames::kSinglePlayer, 10, 30, 20, 30, 0},
                      ReloadCase{"FullClipChangesNothing", SceneNames::kSinglePlayer, 30, 30, 40, 30, 40},
                      ReloadCase{"LazyModeReserveGrowsByTheNeed", SceneNames::kLazyMode, 0, 8, 60, 8, 68}),
    CaseName());

TEST_F(WeaponStatusTest, EmptyReserveBecomesOneOnTheNextFrameWhileTheTextStillShowsZero) {
    Weapon(SceneNames::kSinglePlayer);
    Frames(1);
    status->clipSize = 30;
    status->bulletsInClip = 5;
    status->AmmoInStock(10);
    status->Reloaded();
    ASSERT_EQ(status->AmmoInStock(), 0);
    // The frame lifts an empty reserve from 0 to 1 without rewriting the text, so the number on
    // the HUD cannot be relied on as the true reserve.
    Frames(1);
    EXPECT_EQ(status->AmmoInStock(), 1);
    EXPECT_EQ(reserveText->text(), "0");
}

TEST_F(WeaponStatusTest, ClipTextFollowsTheClipEachFrame) {
    Weapon(SceneNames::kSinglePlayer);
    Frames(1);
    status->bulletsInClip = 3;
    Frames(1);
    EXPECT_EQ(clipText->text(), "3");
}

// No frame passes between setting and reading, so the correction is made by the accessors and a
// reader never sees zero or a negative speed.
TEST_F(WeaponStatusTest, ReloadSpeedOfZeroOrBelowReadsAsOne) {
    Weapon(SceneNames::kSinglePlayer);
    status->ReloadSpeed(0.0f);
    EXPECT_EQ(status->ReloadSpeed(), 1.0f);
    status->ReloadSpeed(-2.0f);
    EXPECT_EQ(status->ReloadSpeed(), 1.0f);
    status->ReloadSpeed(1.4f);
    EXPECT_EQ(status->ReloadSpeed(), 1.4f);
}

TEST_F(WeaponStatusTest, EnableTakesTheRecordsClipAndEndsAReload) {
    Weapon(SceneNames::kSinglePlayer);
    Frames(1);
    status->bulletsInClip = 0;
    status->realoading = true;
    // Switching the object off and on runs its enable step without a frame. The empty clip comes
    // back full, which agrees with the full clip seen after a weapon change.
    status->gameObject().SetActive(false);
    status->gameObject().SetActive(true);
    EXPECT_EQ(status->bulletsInClip, M4_Data::ClipSize());
    EXPECT_EQ(status->weaponID, 4);
    EXPECT_FALSE(status->realoading);
    // Enabling a weapon also writes the shared scope flag, so where several are enabled in turn
    // the flag has to be set again from the one held.
    EXPECT_TRUE(Utility_MasterClass::scopedWeapon);
}

}  // namespace
