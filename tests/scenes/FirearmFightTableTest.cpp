#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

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
#include "data/WeaponRecords.h"
#include "platform/services/GameServices.h"
#include "support/CaseName.h"
#include "support/TemporaryFolder.h"

namespace {

struct WeaponCase {
    const char* name;
    int weaponId;
    int secondaryId;  // the weapon changed to mid-reload
    bool automatic;   // fires while the button is held
    bool scoped;
};

// A failing case names its weapon.
void PrintTo(const WeaponCase& weapon, std::ostream* out) { *out << weapon.name; }

struct RecordNow {
    int clipSize = 0;
    float fireRate = 0.0f;
    float recoil = 0.0f;
};

RecordNow RecordOf(int weaponId) {
    RecordNow now;
    WeaponRecords::ForEach([&]<class R>() {
        if (R::kTable.weaponID == weaponId) now = {R::ClipSize(), R::FireRate(), R::Recoil()};
    });
    return now;
}

// Each weapon equipped in the test fight and played from tests/scenes/scripts/firearms.input.
class FirearmFightTable : public DataFixture, public ::testing::WithParamInterface<WeaponCase> {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        FightTestScene::ResetStaticState();
        Player_Data::PrimaryWeaponSlot(GetParam().weaponId);
        Player_Data::SecondaryWeaponSlot(GetParam().secondaryId);
        FightTestScene::Register();
        const std::string script = std::string(GRAVENMOOR_SOURCE_DIR) + "/tests/scenes/scripts/firearms.input";
        ParsedCommandLine parsed = CommandLine::Parse({"--headless", "--offline", "--cloud-dir", temporary.Path().string(),
                                                       "--scene", FightTestScene::kName, "--input", script, "--seed",
                                                       "7", "--frames", "690"});
        ASSERT_EQ(parsed.error, "");
        ASSERT_EQ(GameMain::Run(parsed.options), 0);
        ASSERT_GT(FightRecorder::frames.size(), 680u);
        record = RecordOf(GetParam().weaponId);
    }
    void TearDown() override {
        engine::GameServices::Install(nullptr);
        FightTestScene::ResetStaticState();
        DataFixture::TearDown();
    }
    static const FightSnapshot& At(float seconds) { return FightRecorder::At(seconds); }
    // The times of the primary weapon's shots (a round leaving its clip) within [from, to].
    std::vector<float> Shots(float from, float to) const {
        std::vector<float> times;
        const auto& frames = FightRecorder::frames;
        for (std::size_t i = 1; i < frames.size(); ++i) {
            const FightSnapshot& now = frames[i];
            const FightSnapshot& before = frames[i - 1];
            if (now.realTime < from || now.realTime > to) continue;
            if (now.heldWeapon != GetParam().weaponId || before.heldWeapon != now.heldWeapon) continue;
            if (now.clip < before.clip) times.push_back(now.realTime);
        }
        return times;
    }

    support::TemporaryFolder temporary;
    RecordNow record;
};

TEST_P(FirearmFightTable, FiresSpendsReloadsAimsAndRecoils) {
    const WeaponCase& weapon = GetParam();
    EXPECT_EQ(At(0.4f).heldWeapon, weapon.weaponId);

    // Held for a second: an automatic weapon fires at its record's rate (whole frames between
    // shots, never closer than the rate); any other weapon fires once.
    const std::vector<float> held = Shots(0.45f, 1.55f);
    if (weapon.automatic) {
        const float frames = std::ceil(record.fireRate * 60.0f - 1e-3f) / 60.0f;
        EXPECT_GE(static_cast<int>(held.size()), static_cast<int>(1.0f / (frames + 1.0f / 60.0f)));
        for (std::size_t i = 1; i < held.size(); ++i) EXPECT_GE(held[i] - held[i - 1], record.fireRate - 1e-4f);
    } else {
        EXPECT_EQ(held.size(), 1u);
    }

    // It kicked back along its barrel while firing, then came back to rest and kept at most half
    // of its last jolt.
    float deepest = 0.0f;
    for (const FightSnapshot& frame : FightRecorder::frames)
        if (frame.realTime > 0.45f && frame.realTime < 1.6f) deepest = std::min(deepest, frame.weaponLocal.z);
    EXPECT_LT(deepest, -1e-3f);
    EXPECT_NEAR(At(1.95f).weaponLocal.magnitude(), 0.0f, 1e-3f);
    const float largestJolt = std::sqrt(record.recoil * record.recoil + 0.25f);
    EXPECT_LE(At(1.95f).weaponTilt, largestJolt * 0.5f + 0.05f);

    // The clip never reads past its ends.
    for (const FightSnapshot& frame : FightRecorder::frames) {
        if (frame.heldWeapon != weapon.weaponId) continue;
        EXPECT_GE(frame.clip, 0);
        EXPECT_LE(frame.clip, std::max(record.clipSize, 2));
    }

    // Aimed: a scoped weapon's scope camera is on, any other zooms the view to 40; and off again.
    const FightSnapshot& aimed = At(3.75f);
    EXPECT_TRUE(aimed.aimDownTheScope);
    EXPECT_EQ(aimed.scopeOn, weapon.scoped);
    EXPECT_FLOAT_EQ(aimed.viewFieldOfView, weapon.scoped ? 60.0f : 40.0f);
    EXPECT_FALSE(At(3.95f).scopeOn);
    EXPECT_FLOAT_EQ(At(3.95f).viewFieldOfView, 60.0f);

    // A reload cut short by a change to the secondary: back on the primary its clip is full,
    // nothing is pending, and it fires again.
    EXPECT_TRUE(At(4.2f).reloadRequested || At(4.2f).reloading);
    EXPECT_EQ(At(5.3f).heldWeapon, weapon.secondaryId);
    const FightSnapshot& back = At(6.8f);
    EXPECT_EQ(back.heldWeapon, weapon.weaponId);
    EXPECT_EQ(back.clip, weapon.weaponId == 2 ? 2 : record.clipSize);
    EXPECT_FALSE(back.reloading);
    EXPECT_FALSE(back.reloadRequested);
    EXPECT_FALSE(Shots(6.95f, 7.6f).empty());

    // The last reload runs through its animation's events to its end.
    EXPECT_TRUE(At(8.1f).reloadRequested || At(8.1f).reloading);
    const FightSnapshot& end = FightRecorder::frames.back();
    EXPECT_FALSE(end.reloadRequested);
    EXPECT_FALSE(end.reloading);
    EXPECT_GT(end.clip, 0);
    EXPECT_LT(end.reserve, WeaponStatus::kStartingReserve);
}

INSTANTIATE_TEST_SUITE_P(SevenWeapons, FirearmFightTable,
                         ::testing::Values(WeaponCase{"Glock", 1, 4, false, false},
                                           WeaponCase{"DoubleBarrel", 2, 1, false, false},
                                           WeaponCase{"Thompson", 3, 1, true, false},
                                           WeaponCase{"M4", 4, 1, true, true},
                                           WeaponCase{"AK47", 5, 1, true, false},
                                           WeaponCase{"Sniper", 6, 1, false, true},
                                           WeaponCase{"M110", 7, 1, false, true}),
                         CaseName());

}  // namespace
