/*
 * Checks how the weapon holder fills three slots from the player's record, keeps one of them
 * active and swaps between them. A test records the weapon ids, loads the scene and then calls a
 * Change method, which only raises an animator flag; the swap itself waits for an event of the
 * animation while frames run. Replacing a weapon from the loadout skips the animation and takes
 * effect within the call. Slots, icons and loadout codes share one numbering: 0 secondary, 1
 * primary, 2 spare.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "CombatFixture.h"
#include "HolderScene.h"
#include "data/SceneNames.h"
#include "support/CaseName.h"

namespace {

class WeaponChange_ScriptTest : public CombatFixture {
protected:
    // Equips the record, then loads the holder scene under that scene name.
    void Fight(int primary, int secondary, int spare, const char* sceneName = SceneNames::kSinglePlayer,
               bool withHud = true) {
        // The arguments run primary, secondary, spare, unlike the slot numbering. They are
        // recorded before the load because the slots are filled as the scene starts.
        Player_Data::PrimaryWeaponSlot(primary);
        Player_Data::SecondaryWeaponSlot(secondary);
        Player_Data::SpareWeaponSlot(spare);
        Scene_Manager::activeSceneName = sceneName;
        Load(sceneName, [this, withHud] { scene.Build(withHud); });
    }
    int HeldId() {
        WeaponStatus* held = scene.holder->GetActiveWeapon();
        // 0 stands for nothing held, in line with heldId in the cases below.
        return held != nullptr ? held->weaponID : 0;
    }
    // Runs the change animation through both of its events.
    void PlayChange() { Frames(120); }

    HolderScene scene;
};

struct StartCase {
    std::string name;
    int primary, secondary, spare;
    int activeSlot;  // the one active slot with a weapon; -1: none
    int heldId;      // 0: nothing held
    bool scopedWeapon;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartFilling : public WeaponChange_ScriptTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartFilling, ActivatesPrimaryBeforeSecondaryBeforeSpareAndTakesTheScopeOfTheHeldWeapon) {
    const StartCase& c = GetParam();
    Fight(c.primary, c.secondary, c.spare);
    EXPECT_EQ(scene.ActiveSlot(), c.activeSlot);
    EXPECT_EQ(HeldId(), c.heldId);
    EXPECT_EQ(Utility_MasterClass::scopedWeapon, c.scopedWeapon);
    // With nothing equipped ActiveSlot gives -1, since it counts only slots with a weapon, yet the
    // empty secondary slot is still expected to be switched on; hence the fallback to index 0.
    EXPECT_TRUE(scene.slots[c.activeSlot == -1 ? 0 : c.activeSlot]->activeSelf());
    EXPECT_TRUE(scene.holder->gameObject().activeSelf());
}

// Weapons 4 and 6 have a scope and 1 has none, so the last column shows which weapon the flag was
// taken from. In the first case 4 goes to the primary slot and the active index is 1; with only
// the spare filled the index is 2.
INSTANTIATE_TEST_SUITE_P(
    WeaponChange_ScriptTest, StartFilling,
    ::testing::Values(StartCase{"AllThreePrimaryHeld", 4, 1, 6, 1, 4, true},
                      // The sniper rifle was enabled last, but the pistol is held.
                      StartCase{"NoPrimarySecondaryHeldSpareOff", 0, 1, 6, 0, 1, false},
                      StartCase{"OnlySpare", 0, 0, 6, 2, 6, true},
                      StartCase{"NothingEquippedEmptySecondaryActive", 0, 0, 0, -1, 0, false},
                      // An id no template has (a stored game edited by hand) is an empty slot.
                      StartCase{"UnknownPrimaryIdIsEmpty", 12, 1, 0, 0, 1, false},
                      StartCase{"NegativeSpareIdIsEmpty", 0, 0, -3, -1, 0, false}),
    CaseName());

TEST_F(WeaponChange_ScriptTest, StartShowsTheIconOfEachFilledSlot) {
    Fight(4, 1, 0);
    EXPECT_EQ(scene.icons[1]->sprite()->name(), "M4 Icon");
    EXPECT_EQ(scene.icons[0]->sprite()->name(), "Glock Icon");
    // An unfilled slot leaves its icon without a sprite, so code reading the icon must allow for
    // null.
    EXPECT_EQ(scene.icons[2]->sprite(), nullptr);
}

TEST_F(WeaponChange_ScriptTest, InTheMenuTheHolderEndsSwitchedOff) {
    Fight(4, 1, 6, SceneNames::kMenu);
    EXPECT_FALSE(scene.holder->gameObject().activeSelf());
    // The icon shows that the slots were filled even though the holder is off, so the menu cannot
    // simply skip the filling.
    EXPECT_EQ(scene.icons[2]->sprite()->name(), "Sniper Icon");
}

TEST_F(WeaponChange_ScriptTest, ASceneWithoutTheHudStillFillsTheSlotsAndReloads) {
    Fight(4, 1, 0, SceneNames::kSinglePlayer, false);
    Frames(2);
    WeaponStatus* held = scene.holder->GetActiveWeapon();
    ASSERT_NE(held, nullptr);
    held->bulletsInClip = 0;
    held->Reloaded();
    EXPECT_EQ(held->bulletsInClip, held->clipSize);
    // Once each, not every frame: the icons, and the texts of the weapon held (the M4's scope
    // also says once that the scene has no crosshair list).
    const auto hud = std::count_if(warnings.begin(), warnings.end(),
                                   [](const std::string& line) { return line.find("crosshair") == std::string::npos; });
    EXPECT_EQ(hud, 2);
    // Leaves room for the one crosshair warning and no more, so a message repeated on the second
    // frame would break the limit.
    EXPECT_LE(warnings.size(), 3u);
}

TEST_F(WeaponChange_ScriptTest, ChangeRunsThroughTheAnimationAndLeavesExactlyThatSlotActive) {
    Fight(4, 1, 6);
    Frames(2);
    WeaponStatus* pistol = scene.Status(0);
    ASSERT_NE(pistol, nullptr);
    // Raised on purpose, so that the check at the end can show the change lowering it.
    Utility_MasterClass::aimDownTheScope = true;

    scene.holder->ChangeSecondary();
    engine::Animator* animator = scene.holder->changeANimation.get();
    // The request is visible at once as a flag, while the slot and the held weapon stay as they
    // were until the animation reaches its event.
    EXPECT_TRUE(animator->GetBool(WeaponChange_Script::kChangeFlag));
    EXPECT_EQ(scene.ActiveSlot(), 1);  // nothing swaps before the animation's event
    EXPECT_EQ(HeldId(), 4);
    PlayChange();

    EXPECT_EQ(scene.ActiveSlot(), 0);
    EXPECT_EQ(HeldId(), 1);
    EXPECT_EQ(pistol->bulletsInClip, pistol->clipSize);
    EXPECT_EQ(pistol->AmmoInStock(), WeaponStatus::kStartingReserve);  // first shown now
    // The flag has to drop again, or the animator would still be asked for a change after this one
    // is done.
    EXPECT_FALSE(animator->GetBool(WeaponChange_Script::kChangeFlag));
    EXPECT_FALSE(Utility_MasterClass::aimDownTheScope);
}

// Changing weapons fills the clip for free: it goes from 3 to full while the reserve stays at 17.
// A reload differs, as it moves rounds between the two.
TEST_F(WeaponChange_ScriptTest, ChangeBackRefillsTheClipAndKeepsTheReserve) {
    Fight(4, 1, 0);
    Frames(2);
    WeaponStatus* rifle = scene.Status(1);
    rifle->bulletsInClip = 3;
    rifle->AmmoInStock(17);
    scene.holder->ChangeSecondary();
    PlayChange();
    scene.holder->ChangePrimary();
    PlayChange();
    EXPECT_EQ(scene.ActiveSlot(), 1);
    EXPECT_EQ(rifle->bulletsInClip, rifle->clipSize);
    EXPECT_EQ(rifle->AmmoInStock(), 17);
}

// The request is refused before the flag is raised, and the frames afterwards show that no swap
// was left waiting.
TEST_F(WeaponChange_ScriptTest, ChangeToAnEmptySlotDoesNothing) {
    Fight(4, 0, 0);
    Frames(2);
    scene.holder->ChangeSpare();
    EXPECT_FALSE(scene.holder->changeANimation->GetBool(WeaponChange_Script::kChangeFlag));
    PlayChange();
    EXPECT_EQ(scene.ActiveSlot(), 1);
    EXPECT_EQ(HeldId(), 4);
}

// The reload flag belongs to the rifle, so it is read after the rifle has been put away and
// brought back. Left set, it would make the weapon return in the middle of a reload.
TEST_F(WeaponChange_ScriptTest, ChangeDuringAReloadEndsTheReload) {
    Fight(4, 1, 0);
    Frames(2);
    WeaponStatus* rifle = scene.Status(1);
    rifle->realoading = true;
    scene.holder->ChangeSecondary();
    PlayChange();
    scene.holder->ChangePrimary();
    PlayChange();
    EXPECT_FALSE(rifle->realoading);
}

// The scope flag is shared by all weapons, so each change has to write it in both directions: off
// for the pistol, on again for the rifle.
TEST_F(WeaponChange_ScriptTest, ChangeToAScopedWeaponTakesItsScope) {
    Fight(4, 1, 0);
    Frames(2);
    scene.holder->ChangeSecondary();
    PlayChange();
    EXPECT_FALSE(Utility_MasterClass::scopedWeapon);
    scene.holder->ChangePrimary();
    PlayChange();
    EXPECT_TRUE(Utility_MasterClass::scopedWeapon);
}

TEST_F(WeaponChange_ScriptTest, LoadoutReplacementTakesTheOldWeaponOutAtOnceWithTheSlotsRotation) {
    Fight(4, 1, 0);
    Frames(2);
    // Turns the slots away from the default, so a new weapon that ignored the slot's rotation
    // would be 90 degrees off.
    scene.holder->gameObject().transform().rotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // A handle rather than a plain pointer, because it is read again after the object has been
    // destroyed.
    engine::Handle<engine::GameObject> old = scene.Weapon(1);
    Player_Data::PrimaryWeaponSlot(5);

    // Code 1 names the primary slot. The new weapon is number 5, from the record, and not the 99
    // passed as the second argument.
    scene.holder->InstantiateAndAssignWeaponToPlayer(1, 99);

    // The old weapon must leave the slot within the call, or the slot would hold two children. Its
    // handle is checked for null only after the next frame.
    ASSERT_EQ(scene.slots[1]->childCount(), 1);
    EXPECT_NE(scene.Weapon(1), old.get());
    EXPECT_EQ(scene.Status(1)->weaponID, 5);
    EXPECT_EQ(scene.holder->GetActiveWeapon()->weaponID, 5);
    const engine::Quaternion slotRotation = scene.slots[1]->transform().rotation();
    EXPECT_NEAR(engine::Quaternion::Angle(scene.Weapon(1)->transform().rotation(), slotRotation), 0.0f, 0.01f);
    EXPECT_EQ(scene.icons[1]->sprite()->name(), "AK47 Icon");
    EXPECT_EQ(scene.ActiveSlot(), 1);
    Frames(1);
    EXPECT_TRUE(old.IsNull());
}

struct ReplaceCase {
    std::string name;
    int code;
    int recordId;
    int primaryChildren;    // weapons left in the primary slot
    int secondaryChildren;  // weapons left in the secondary slot
};

void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }

class LoadoutReplacement : public WeaponChange_ScriptTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(LoadoutReplacement, OnlyTheNamedSlotChangesAndUnknownIdsLeaveItEmpty) {
    const ReplaceCase& c = GetParam();
    Fight(4, 1, 0);
    Frames(1);
    // Both records get the id, so in the cases with id 0 a call that refilled the wrong slot as
    // well would empty it and show in the counts.
    Player_Data::PrimaryWeaponSlot(c.recordId);
    Player_Data::SecondaryWeaponSlot(c.recordId);
    scene.holder->InstantiateAndAssignWeaponToPlayer(c.code, 0);
    EXPECT_EQ(scene.slots[1]->childCount(), c.primaryChildren);
    EXPECT_EQ(scene.slots[0]->childCount(), c.secondaryChildren);
    Frames(1);
    // Replacement leaves the choice of slot alone: the primary stays switched on even when it has
    // just been emptied.
    EXPECT_TRUE(scene.slots[1]->activeSelf());
    EXPECT_FALSE(scene.slots[0]->activeSelf());
}

// Code 3 matches no slot, so both weapons stay. An id of 0 and the unknown 99 act alike: the old
// weapon is removed and nothing takes its place, giving a count of 0.
INSTANTIATE_TEST_SUITE_P(WeaponChange_ScriptTest, LoadoutReplacement,
                         ::testing::Values(ReplaceCase{"CodeThreeDoesNothing", 3, 7, 1, 1},
                                           ReplaceCase{"PrimaryToM110", 1, 7, 1, 1},
                                           ReplaceCase{"PrimaryEmptied", 1, 0, 0, 1},
                                           ReplaceCase{"PrimaryUnknownId", 1, 99, 0, 1},
                                           ReplaceCase{"SecondaryEmptied", 0, 0, 1, 0}),
                         CaseName());

TEST_F(WeaponChange_ScriptTest, HeldWeaponReadsNoneOnceTheLoadoutEmptiedItsSlot) {
    Fight(4, 0, 0);
    Frames(1);
    Player_Data::PrimaryWeaponSlot(0);
    scene.holder->InstantiateAndAssignWeaponToPlayer(1, 0);
    Frames(1);
    // An active slot may be empty, so callers have to test the held weapon for null.
    EXPECT_EQ(scene.holder->GetActiveWeapon(), nullptr);
}

TEST_F(WeaponChange_ScriptTest, InstanceReadsNullOnceTheSceneIsGone) {
    Fight(4, 0, 0);
    EXPECT_TRUE(WeaponChange_Script::Instance);
    Load("_Empty", [] {});
    EXPECT_FALSE(WeaponChange_Script::Instance);
}

TEST_F(WeaponChange_ScriptTest, SimpleSlotFillerFillsWithoutRotationAndRecordsNothingHeld) {
    Player_Data::SecondaryWeaponSlot(1);
    Player_Data::SpareWeaponSlot(6);
    Load(SceneNames::kSinglePlayer, [this] {
        // This scene does not use HolderScene's builder, so the templates and the weapon list are
        // set up here before the filler needs them.
        FirearmPrefabs::RegisterAll();
        FirearmPrefabs::AddDictionary(*engine::GameObject::Create("Weapon List"));
        engine::GameObject* holder = engine::GameObject::Create("Holder");
        // The holder is turned so that the rotation check below means something: this filler is
        // expected to leave the weapon at identity, where WeaponChange_Script gives it the slot's
        // rotation.
        holder->transform().rotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        auto* filler = holder->AddComponent<PlayerWeaponManger_Script>();
        // Listed in slot numbering, secondary first, so that the loop index matches the
        // assignments after it.
        const char* names[3] = {"Secondary Slot", "Primary Slot", "Spare Slot"};
        for (int code = 0; code < 3; ++code) {
            engine::GameObject* slot = engine::GameObject::Create(names[code]);
            slot->transform().SetParent(&holder->transform(), false);
            scene.slots[code] = slot;
        }
        filler->SecondaryWeapon_Slot = scene.slots[0];
        filler->PrimaryWeapon_Slot = scene.slots[1];
        filler->SpareWeapon_Slot = scene.slots[2];
    });
    EXPECT_EQ(scene.ActiveSlot(), 0);
    EXPECT_EQ(scene.Status(0)->weaponID, 1);
    EXPECT_FALSE(scene.slots[2]->activeSelf());
    EXPECT_NEAR(engine::Quaternion::Angle(scene.Weapon(0)->transform().rotation(), engine::Quaternion::identity()),
                0.0f, 0.01f);
    // Code that asks WeaponChange_Script for the held weapon finds no instance in a scene that has
    // only the simple filler.
    EXPECT_FALSE(WeaponChange_Script::Instance);
}

}  // namespace
