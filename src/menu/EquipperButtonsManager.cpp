/*
 * Runs the loadout's equip buttons and the weapon change buttons. Equipper_DisplayButtons stores
 * the id of the weapon shown, and a later equip press acts on that stored id: Equip checks its
 * range and ownership, writes it to the player's record and then has the weapon holder fill the
 * slot. A change press goes through Change instead, which looks at the scene and the fire controls
 * before it calls the holder. Both reach the holder through its static Instance and skip that call
 * when it is empty.
 */
#include "menu/EquipperButtonsManager.h"

#include <string>

#include "combat/PlayOneShoot.h"
#include "combat/ShootControllsActivityManager.h"
#include "combat/SlotFilling.h"
#include "combat/WeaponChange_Script.h"
#include "combat/WeaponListDictionary.h"
#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "data/Scene_Manager.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

const engine::MethodTable& EquipperButtonsManager::methods() const {
    static const auto table = engine::MethodTable::Of<EquipperButtonsManager>({
        {"Equipp_Primary", &EquipperButtonsManager::Equipp_Primary},
        {"Equipp_Secondary", &EquipperButtonsManager::Equipp_Secondary},
        {"Equipp_Spare", &EquipperButtonsManager::Equipp_Spare},
        {"ChangePrimary", &EquipperButtonsManager::ChangePrimary},
        {"ChangeSecondary", &EquipperButtonsManager::ChangeSecondary},
        {"ChangeSpare", &EquipperButtonsManager::ChangeSpare},
    });
    return table;
}

// The panel that wakes last takes the place of any earlier one.
void EquipperButtonsManager::Awake() { Instance = this; }

void EquipperButtonsManager::Start() {
    primWeapon = SlotFilling::TaggedImage(WeaponChange_Script::kPrimaryIconTag);
    secWeapon = SlotFilling::TaggedImage(WeaponChange_Script::kSecondaryIconTag);
    spareWeapon = SlotFilling::TaggedImage(WeaponChange_Script::kSpareIconTag);
    if (const auto* list = engine::FindObjectOfType<WeaponListDictionary>(true)) WeaponList = list->weaponList;
    wpnChangeScript = engine::FindObjectOfType<WeaponChange_Script>(true);
}

void EquipperButtonsManager::Equipper_DisplayButtons(std::span<const bool> equipable, int weaponiD) {
    // Id 0 hides the buttons but does not clear the stored id: after 3 and then 0, weaponID is
    // still 3.
    if (weaponiD != 0) weaponID = weaponiD;
    for (std::size_t i = 0; i < equipButtons.size(); ++i) {
        // The size test has to come first, since the span may be shorter than the three buttons.
        // With flags {true, false} and id 3, primary shows while secondary and spare are hidden.
        const bool flag = i < equipable.size() && equipable[i];
        ShowButton(equipButtons[i].get(), weaponiD != 0 && flag);
    }
}

void EquipperButtonsManager::ShowButton(engine::Button* button, bool shown) {
    if (button == nullptr) return;
    // The object's active state and the button's enabled state are separate, so each is compared
    // and set on its own.
    if (button->gameObject().activeSelf() != shown) button->gameObject().SetActive(shown);
    if (button->enabled() != shown) button->enabled(shown);
}

// The record's setter and the holder's slot number travel as a pair and must name the same slot,
// or the record and the held weapon would disagree.
void EquipperButtonsManager::Equipp_Primary() { Equip(&Player_Data::PrimaryWeaponSlot, SlotFilling::kPrimary); }
void EquipperButtonsManager::Equipp_Secondary() { Equip(&Player_Data::SecondaryWeaponSlot, SlotFilling::kSecondary); }
void EquipperButtonsManager::Equipp_Spare() { Equip(&Player_Data::SpareWeaponSlot, SlotFilling::kSpare); }

// The record first: the holder fills the slot from what the record names.
void EquipperButtonsManager::Equip(void (*storeInRecord)(int), int holderSlot) {
    // Before any item was shown the id names no weapon: storing it would empty the slot.
    if (weaponID < kFirstWeaponId || weaponID > kLastWeaponId) {
        engine::Log::Warning("EquipperButtonsManager: no weapon item was shown; nothing is equipped");
        return;
    }
    Player_Data::CheckBoughtWeapons();
    // The id is the index itself, with no offset, so ids up to 7 need at least eight entries.
    if (!Player_Data::boughtWeapons[static_cast<std::size_t>(weaponID)]) {
        engine::Log::Warning("EquipperButtonsManager: weapon " + std::to_string(weaponID) +
                             " is not owned; it is not equipped");
        return;
    }
    storeInRecord(weaponID);
    if (WeaponChange_Script* holder = WeaponChange_Script::Instance.get())
        holder->InstantiateAndAssignWeaponToPlayer(holderSlot, weaponID);
    // Reached only after both checks have passed, so a refused press is silent; it plays even when
    // no holder is there and just the record changed.
    if (PlayOneShoot* sound = plyshoot.get()) sound->PlayOneShootClip();
}

void EquipperButtonsManager::ChangePrimary() { Change(&WeaponChange_Script::ChangePrimary); }
void EquipperButtonsManager::ChangeSecondary() { Change(&WeaponChange_Script::ChangeSecondary); }
void EquipperButtonsManager::ChangeSpare() { Change(&WeaponChange_Script::ChangeSpare); }

// The holder itself ignores a change to an empty slot.
void EquipperButtonsManager::Change(void (WeaponChange_Script::*change)()) {
    // Tested before the fire controls, so the message appears even while they are not ready.
    if (Scene_Manager::activeSceneName == SceneNames::kLazyMode) {
        Utility_MasterClass::SetInfoText(kLazyModeMessage);
        return;
    }
    const ShootControllsActivityManager* controls = ShootControllsActivityManager::Instance.get();
    // Missing or unready controls drop the press without a message.
    if (controls == nullptr || !controls->readyToEngage) return;
    if (WeaponChange_Script* holder = WeaponChange_Script::Instance.get()) (holder->*change)();
}
