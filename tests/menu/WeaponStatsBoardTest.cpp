/*
 * Checks how the static weapon records fill the shop's board. A test puts a record's tag on the
 * holder object, calls that record's ManageWeaponInfo and reads the fields left on the board. The
 * board sits on a child, so the record has to find the tagged object first and then look below it.
 * No frames are run: the fill is complete when the call returns.
 */
#include "data/DataFixture.h"
#include "menu/WeaponStats1.h"
#include "platform/core/Engine.h"

using engine::GameObject;

namespace {

// The shop's one board: a tagged object with the board on a child.
class WeaponStatsBoard : public DataFixture {
protected:
    // Members are initialised in declaration order, so the runtime exists before holder's
    // initialiser creates an object.
    engine::Runtime runtime;
    GameObject* holder = GameObject::Create("WeaponInfoShopBoard");
    WeaponStats1* board = nullptr;

    void SetUp() override {
        DataFixture::SetUp();
        GameObject* rows = GameObject::Create("Rows");
        rows->transform().SetParent(&holder->transform(), false);
        board = rows->AddComponent<WeaponStats1>();
    }
};

TEST_F(WeaponStatsBoard, TheRecordOnShowFillsEveryRowAndThePrice) {
    holder->tag("M4Info");
    M4_Data::ManageWeaponInfo();
    EXPECT_EQ(board->weaponID, 4);
    EXPECT_EQ(board->_equipableLevel, &M4_Data::_equipableLevel);
    EXPECT_EQ(board->recoilCurrent, 0.6f);
    EXPECT_EQ(board->recoilUpgradeValue, "0.05");
    EXPECT_EQ(board->recoilMax, 0.1f);
    EXPECT_EQ(board->recoilCost, "1000");
    EXPECT_EQ(board->recoilCurrency, 2);
    EXPECT_EQ(board->fireRateCurrent, 0.15f);
    EXPECT_EQ(board->fireRateUpgradeValue, "0.01");
    EXPECT_EQ(board->rangeUpgradeValue, "25");
    EXPECT_EQ(board->damageCurrent, 10);
    EXPECT_EQ(board->damageMax, 35);
    EXPECT_EQ(board->damageUpgradeValue, "5");
    EXPECT_EQ(board->clipSizeCost, "800");
    EXPECT_FALSE(board->buyWeapon);
    EXPECT_EQ(board->buyWeaponCost, 4750);
    EXPECT_EQ(board->buyWeaponCurrency, 2);
}

TEST_F(WeaponStatsBoard, OnlyTheRecordWhoseTagTheBoardCarriesFillsIt) {
    holder->tag("GlockInfo");
    M4_Data::ManageWeaponInfo();
    EXPECT_EQ(board->weaponID, 0);
    Glock_Data::ManageWeaponInfo();
    EXPECT_EQ(board->weaponID, 1);
    EXPECT_EQ(board->fireRateCost, "1");
}

TEST_F(WeaponStatsBoard, TheSniperRowShowsItsOwnFireRate) {
    holder->tag("M4Info");
    M4_Data::ManageWeaponInfo();
    // Differs from the 0.15 the M4 fill left behind, so a stale row would show; 0.125 is exact in
    // binary, so plain equality holds.
    Sniper_Data::_fireRateDefault[0] = 0.125f;
    holder->tag("SniperInfo");
    Sniper_Data::ManageWeaponInfo();
    EXPECT_EQ(board->fireRateCurrent, 0.125f);
    EXPECT_EQ(board->fireRateMin, 0.125f);
    EXPECT_EQ(board->clipSizeCurrency, 0);
    EXPECT_EQ(board->clipSizeCost, "1");
}

TEST_F(WeaponStatsBoard, WithoutTheTaggedObjectOrItsBoardNothingHappens) {
    holder->tag("M4Info");
    holder->SetActive(false);
    M4_Data::ManageWeaponInfo();
    EXPECT_EQ(board->weaponID, 0);

    // The tag is found here, but no board is on the object or below it.
    GameObject* bare = GameObject::Create("Bare");
    bare->tag("AK47Info");
    AK47_Data::ManageWeaponInfo();
    EXPECT_EQ(board->weaponID, 0);
}

}  // namespace
