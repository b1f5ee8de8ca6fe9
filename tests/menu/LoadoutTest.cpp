/*
 * Drives the equip panel together with a weapon holder and compares the buttons, the player's
 * record and the holder's slots afterwards. Where a test needs certain slots filled, it writes
 * them to the record before Build, because the holder takes its weapons from there. Equipping
 * needs two calls in order: Equipper_DisplayButtons gives the panel a weapon id, then an Equipp_
 * method stores that id in the record and replaces the holder's weapon. The parameterised suites
 * cover showing, equipping, refusing and switching, and a single test equips while the holder is
 * inactive.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "LoadoutFixture.h"
#include "combat/HolderScene.h"
#include "data/SceneNames.h"
#include "support/CaseName.h"

namespace {

using engine::GameObject;

class LoadoutTest : public LoadoutFixture {
protected:
    // The holder as the menu or a fight has it, the equip panel with its three buttons, and the
    // fire controls (up or hidden).
    void Build(const char* sceneName, bool controlsUp = true) {
        // Set before loading, so code that runs while the scene is built already sees this name.
        Scene_Manager::activeSceneName = sceneName;
        Load(sceneName, [this, controlsUp] {
            scene.Build();
            auto* manager = GameObject::Create("Equipper")->AddComponent<EquipperButtonsManager>();
            const char* names[3] = {"Equip Primary", "Equip Secondary", "Equip Spare"};
            // Buttons run primary, secondary, spare as 0, 1, 2, but the holder's slots do not:
            // there primary is 1 and secondary is 0.
            for (int i = 0; i < 3; ++i) manager->equipButtons[i] = GameObject::Create(names[i])->AddComponent<engine::Button>();
            panel = manager;
            GameObject* controls = GameObject::Create("Fire Controls");
            controls->tag(ShootControllsActivityManager::kTag);
            controls->AddComponent<ShootControllsActivityManager>();
            // With controlsUp false the controls still exist, only inactive, which is the state in
            // which a weapon change must be refused.
            controls->SetActive(controlsUp);
        });
    }
    // A button counts as shown only when its object is active and the button itself is enabled.
    bool Shown(int button) const {
        const engine::Button* b = panel->equipButtons[button].get();
        return b->gameObject().activeSelf() && b->enabled();
    }
    // Reads the id from the weapon in hand, so it suits weapons that have woken; SlotId goes by
    // name instead. 0 means nothing is held.
    int HeldId() {
        WeaponStatus* held = scene.holder->GetActiveWeapon();
        return held != nullptr ? held->weaponID : 0;
    }
    // The template the slot's weapon was copied from (a weapon under the put-away holder has not
    // woken to read its record yet).
    std::string SlotWeapon(int code) const { return scene.Weapon(code) != nullptr ? scene.Weapon(code)->name() : ""; }
    // Compares the slot weapon's name with each template's name in turn; 0 means that none
    // matched.
    int SlotId(int code) const {
        for (int id = FirearmPrefabs::kFirstId; id <= FirearmPrefabs::kLastId; ++id)
            if (SlotWeapon(code) == FirearmPrefabs::Name(id)) return id;
        return 0;
    }

    HolderScene scene;
    engine::Handle<EquipperButtonsManager> panel;
};

struct DisplayCase {
    const char* name;
    // Chars rather than bools, because a vector of bool has no plain bool array behind it to make
    // a span from.
    std::vector<char> flags;  // 1 set, 0 unset
    int weaponId;
    std::array<bool, 3> shown;
    // The id the panel holds afterwards. It differs from weaponId only for id 0, where the 2 from
    // the earlier item stays.
    int storedId;
};

class DisplayButtons : public LoadoutTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(DisplayButtons, ShowsExactlyTheFlaggedButtonsOfAWeaponItem) {
    const DisplayCase& c = GetParam();
    Build(SceneNames::kMenu);
    // An item was shown before: id 0 must hide what it left.
    panel->Equipper_DisplayButtons(std::array<bool, 3>{true, true, true}, 2);
    // The span covers only the flags the case gives: {1, 1} passes two, and the spare button must
    // then stay hidden. The array limits a case to three flags.
    bool flags[3] = {};
    for (std::size_t i = 0; i < c.flags.size(); ++i) flags[i] = c.flags[i] != 0;
    panel->Equipper_DisplayButtons(std::span<const bool>(flags, c.flags.size()), c.weaponId);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(i), c.shown[i]) << "button " << i;
    EXPECT_EQ(panel->weaponID, c.storedId);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayButtons,
    ::testing::Values(DisplayCase{"AllThreeFlagsShowAllThree", {1, 1, 1}, 4, {true, true, true}, 4},
                      DisplayCase{"FirstAndLastFlagsShowPrimaryAndSpare", {1, 0, 1}, 6, {true, false, true}, 6},
                      DisplayCase{"IdZeroHidesAllAndKeepsTheLastItem", {1, 1, 1}, 0, {false, false, false}, 2},
                      DisplayCase{"ATwoLongFlagsArrayLeavesTheSpareHidden", {1, 1}, 5, {true, true, false}, 5},
                      DisplayCase{"NoFlagsShowNothing", {}, 3, {false, false, false}, 3}),
    CaseName());

struct EquipCase {
    const char* name;
    void (EquipperButtonsManager::*equip)();
    int (*recordSlot)();
    // The holder's own slot number, which is not the button index.
    int holderSlot;
};

class Equipping : public LoadoutTest, public ::testing::WithParamInterface<EquipCase> {};

TEST_P(Equipping, StoresTheShownWeaponInItsRecordSlotAndReplacesItsHolderSlot) {
    const EquipCase& c = GetParam();
    M4_Data::_buyWeaponDefault = true;
    // All three slots start with weapon 1, so a 4 in the wrong slot shows up in the checks below.
    Player_Data::PrimaryWeaponSlot(1);
    Player_Data::SecondaryWeaponSlot(1);
    Player_Data::SpareWeaponSlot(1);
    Build(SceneNames::kMenu);
    // Set after Build, so a false found later comes from showing or equipping the item and not
    // from the slot writes above.
    Player_Data::syncedPlayer = true;
    panel->Equipper_DisplayButtons(std::array<bool, 3>{true, true, true}, 4);
    (panel.get()->*c.equip)();
    EXPECT_EQ(c.recordSlot(), 4);
    EXPECT_FALSE(Player_Data::syncedPlayer) << "the record is not marked unsaved";
    // The holder fills the slot from the record, so an M4 there proves the record came first.
    EXPECT_EQ(SlotId(c.holderSlot), 4);
    for (int other = 0; other < 3; ++other) {
        if (other != c.holderSlot) {
            EXPECT_EQ(SlotId(other), 1) << "slot " << other;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Equipping,
    ::testing::Values(EquipCase{"PrimaryIsHolderSlot1", &EquipperButtonsManager::Equipp_Primary,
                                [] { return Player_Data::PrimaryWeaponSlot(); }, 1},
                      EquipCase{"SecondaryIsHolderSlot0", &EquipperButtonsManager::Equipp_Secondary,
                                [] { return Player_Data::SecondaryWeaponSlot(); }, 0},
                      EquipCase{"SpareIsHolderSlot2", &EquipperButtonsManager::Equipp_Spare,
                                [] { return Player_Data::SpareWeaponSlot(); }, 2}),
    CaseName());

struct RefusedCase {
    const char* name;
    int shownId;  // 0: no item shown yet
    // True in the row with no item shown, so that ownership cannot be the reason for that refusal.
    bool owned;
};

class RefusedEquip : public LoadoutTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedEquip, LeavesTheRecordAndTheHolderAsTheyWereAndSaysSoInTheLog) {
    const RefusedCase& c = GetParam();
    Sniper_Data::_buyWeaponDefault = c.owned;
    Player_Data::PrimaryWeaponSlot(1);
    Build(SceneNames::kMenu);
    Player_Data::syncedPlayer = true;
    if (c.shownId != 0) panel->Equipper_DisplayButtons(std::array<bool, 3>{true, true, true}, c.shownId);
    // Drops what building and showing logged, so the single warning counted below is the refusal's
    // own.
    warnings.clear();
    panel->Equipp_Primary();
    EXPECT_EQ(Player_Data::PrimaryWeaponSlot(), 1);
    EXPECT_TRUE(Player_Data::syncedPlayer);
    EXPECT_EQ(SlotId(1), 1);
    EXPECT_EQ(warnings.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedEquip,
                         ::testing::Values(RefusedCase{"NoItemShownYet", 0, true},
                                           RefusedCase{"AnUnownedWeapon", 6, false}),
                         CaseName());

TEST_F(LoadoutTest, EquippingWhileTheMenuHolderIsPutAwayFillsTheSlotForTheTrainingZone) {
    M4_Data::_buyWeaponDefault = true;
    Build(SceneNames::kMenu);
    // The test proves something only if the holder starts inactive, so this is checked before
    // equipping.
    ASSERT_FALSE(scene.holder->gameObject().activeSelf());
    panel->Equipper_DisplayButtons(std::array<bool, 3>{true, true, true}, 4);
    panel->Equipp_Primary();
    scene.holder->MenuEnableWeapons();
    // The weapon needs a frame under the active holder to wake and read its record before HeldId
    // can give its id.
    Frames(1);
    EXPECT_EQ(HeldId(), 4);
}

struct ChangeCase {
    const char* name;
    const char* sceneName;
    bool controlsUp;
    void (EquipperButtonsManager::*change)();
    int heldAfter;
    const char* message;
};

class ChangeButtons : public LoadoutTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeButtons, SwitchTheHeldWeaponOnlyWhereAndWhenAChangeIsAllowed) {
    const ChangeCase& c = GetParam();
    // The primary, weapon 4, starts in hand, the secondary is weapon 1 and the spare slot is
    // empty, so a held id of 4 at the end means no change took place.
    Player_Data::PrimaryWeaponSlot(4);
    Player_Data::SecondaryWeaponSlot(1);
    Player_Data::SpareWeaponSlot(0);
    Build(c.sceneName, c.controlsUp);
    ASSERT_EQ(HeldId(), 4);
    (panel.get()->*c.change)();
    // Gives an allowed change time to finish, and a refused one time to show that nothing follows
    // late.
    Frames(120);
    EXPECT_EQ(HeldId(), c.heldAfter);
    EXPECT_EQ(TakeMessage(), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeButtons,
    ::testing::Values(
        ChangeCase{"MissionChangesToTheSecondary", SceneNames::kSinglePlayer, true,
                   &EquipperButtonsManager::ChangeSecondary, 1, ""},
        ChangeCase{"HardCoreChangesToTheSecondary", SceneNames::kHardCore, true,
                   &EquipperButtonsManager::ChangeSecondary, 1, ""},
        ChangeCase{"LazyModeOnlySaysOneWeapon", SceneNames::kLazyMode, true, &EquipperButtonsManager::ChangeSecondary,
                   4, EquipperButtonsManager::kLazyModeMessage},
        ChangeCase{"HiddenFireControlsChangeNothing", SceneNames::kSinglePlayer, false,
                   &EquipperButtonsManager::ChangeSecondary, 4, ""},
        ChangeCase{"AnEmptySlotChangesNothing", SceneNames::kSinglePlayer, true, &EquipperButtonsManager::ChangeSpare,
                   4, ""}),
    CaseName());

}  // namespace
