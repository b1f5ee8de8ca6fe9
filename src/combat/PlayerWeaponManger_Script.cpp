/*
 * Fills three weapon slots from the recorded ids, sets their icons and then has one slot
 * activated. Awake finds the weapon list that Start reads, so the lookup has to come first.
 */
#include "combat/PlayerWeaponManger_Script.h"

#include "combat/SlotFilling.h"
#include "combat/WeaponChange_Script.h"
#include "combat/WeaponListDictionary.h"
#include "platform/core/Engine.h"

void PlayerWeaponManger_Script::Awake() {
    // The last one to awake replaces any earlier instance.
    Instance = this;
    WeaponListGameObject = engine::FindObjectOfType<WeaponListDictionary>(true);
}

void PlayerWeaponManger_Script::Start() {
    const WeaponListDictionary* list = WeaponListGameObject.get();
    primaryWeapon = SlotFilling::TaggedImage(WeaponChange_Script::kPrimaryIconTag);
    secondaryWeapon = SlotFilling::TaggedImage(WeaponChange_Script::kSecondaryIconTag);
    spareWeapon = SlotFilling::TaggedImage(WeaponChange_Script::kSpareIconTag);
    const struct {
        engine::GameObject* slot;
        engine::Image* icon;
        int code;
    } order[] = {{SecondaryWeapon_Slot.get(), secondaryWeapon.get(), SlotFilling::kSecondary},
                 {SpareWeapon_Slot.get(), spareWeapon.get(), SlotFilling::kSpare},
                 {PrimaryWeapon_Slot.get(), primaryWeapon.get(), SlotFilling::kPrimary}};
    for (const auto& entry : order) {
        if (entry.slot == nullptr) continue;
        const int id = SlotFilling::RecordId(entry.code);
        // The icon changes only when Fill returned something, so a slot that could not be filled
        // keeps the icon it had.
        if (SlotFilling::Fill(*entry.slot, list, id, false) != nullptr) SlotFilling::ShowIcon(entry.icon, list, id);
    }
    // Comes after the loop, so the choice is made among slots already filled.
    SlotFilling::ActivateOne(PrimaryWeapon_Slot.get(), SecondaryWeapon_Slot.get(), SpareWeapon_Slot.get());
}
