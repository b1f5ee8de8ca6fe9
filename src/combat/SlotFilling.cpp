/*
 * Turns equipped weapon ids into weapon objects under their slots, and decides which slot is
 * active. RecordId gives the id, Fill makes the copy as a child of the slot, and ShowIcon sets the
 * matching picture. Weapon, StatusOf and ActivateOne then read the slots by their first child, so
 * filling has to come before activation.
 */
#include "combat/SlotFilling.h"

#include <string>

#include "combat/WeaponListDictionary.h"
#include "combat/WeaponStatus.h"
#include "data/Player_Data.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"

int SlotFilling::RecordId(int slotCode) {
    switch (slotCode) {
        case kSecondary: return Player_Data::SecondaryWeaponSlot();
        case kPrimary: return Player_Data::PrimaryWeaponSlot();
        case kSpare: return Player_Data::SpareWeaponSlot();
        default: return 0;
    }
}

engine::GameObject* SlotFilling::Weapon(const engine::GameObject* slot) {
    if (slot == nullptr || slot->childCount() == 0) return nullptr;
    return slot->child(0);
}

WeaponStatus* SlotFilling::StatusOf(const engine::GameObject* slot) {
    engine::GameObject* weapon = Weapon(slot);
    return weapon != nullptr ? weapon->GetComponent<WeaponStatus>() : nullptr;
}

// The slot should be empty beforehand: Fill does not look for an earlier weapon, and Weapon reads
// just the first child.
engine::GameObject* SlotFilling::Fill(engine::GameObject& slot, const WeaponListDictionary* list, int weaponId,
                                      bool slotRotation) {
    if (weaponId == 0) return nullptr;
    const engine::Prefab* weapon = list != nullptr ? list->Template(weaponId) : nullptr;
    // Covers a missing list, an unknown id and an entry without a valid template alike; the caller
    // gets null, as for id 0.
    if (weapon == nullptr || !weapon->valid()) {
        engine::Log::Warning("No weapon template for id " + std::to_string(weaponId) + "; the slot " + slot.name() +
                             " stays empty");
        return nullptr;
    }
    engine::Transform& at = slot.transform();
    // Without slotRotation the copy gets the identity rotation, whatever way the slot is turned.
    const engine::Quaternion rotation = slotRotation ? at.rotation() : engine::Quaternion::identity();
    return engine::Instantiate(*weapon, at.position(), rotation, &at);
}

void SlotFilling::ShowIcon(engine::Image* image, const WeaponListDictionary* list, int weaponId) {
    if (image == nullptr) return;
    image->sprite(list != nullptr ? list->Icon(weaponId) : nullptr);
}

engine::Image* SlotFilling::TaggedImage(const char* tag) {
    engine::GameObject* holder = engine::GameObject::FindWithTag(tag);
    return holder != nullptr ? holder->GetComponent<engine::Image>() : nullptr;
}

// With the primary empty and the other two filled, the secondary is activated, the spare is
// deactivated and the primary is left as it was.
WeaponStatus* SlotFilling::ActivateOne(engine::GameObject* primary, engine::GameObject* secondary,
                                       engine::GameObject* spare) {
    engine::GameObject* order[] = {primary, secondary, spare};
    for (int i = 0; i < 3; ++i) {
        if (Weapon(order[i]) == nullptr) continue;
        order[i]->SetActive(true);
        for (int later = i + 1; later < 3; ++later)
            if (Weapon(order[later]) != nullptr) order[later]->SetActive(false);
        // Null here means the weapon has no WeaponStatus, although its slot is active; so a null
        // result does not prove that all slots are empty.
        return StatusOf(order[i]);
    }
    if (secondary != nullptr) secondary->SetActive(true);
    return nullptr;
}
