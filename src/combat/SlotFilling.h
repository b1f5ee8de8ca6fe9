#pragma once

#include "platform/core/GameObject.h"
#include "platform/gfx/Sprite.h"
#include "platform/ui/Image.h"

class WeaponListDictionary;
class WeaponStatus;

// The start-of-scene slot filling that the weapon holder and the simpler slot filler share.
// Slot codes: 0 secondary, 1 primary, 2 spare.
class SlotFilling {
public:
    static constexpr int kSecondary = 0;
    static constexpr int kPrimary = 1;
    static constexpr int kSpare = 2;

    // The weapon id the player record has equipped in that slot (0 for an unknown code).
    static int RecordId(int slotCode);
    // A slot's weapon: its first child; null for an empty or missing slot.
    static engine::GameObject* Weapon(const engine::GameObject* slot);
    static WeaponStatus* StatusOf(const engine::GameObject* slot);

    // Puts a copy of the template for weaponId into the slot, at the slot's position, with the
    // slot's rotation or none. Id 0 leaves the slot empty; an id the list does not hold is
    // treated as empty, with a warning (a stored game edited by hand can name one).
    static engine::GameObject* Fill(engine::GameObject& slot, const WeaponListDictionary* list, int weaponId,
                                    bool slotRotation);
    // The slot's HUD image shows the weapon's icon (the list's entry 0 for the empty slot, or
    // nothing). Without the image nothing happens.
    static void ShowIcon(engine::Image* image, const WeaponListDictionary* list, int weaponId);

    // The image on the active object with that tag (the HUD's slot icons); null without one.
    static engine::Image* TaggedImage(const char* tag);

    // Primary before secondary before spare: that slot is activated and the later ones that
    // hold a weapon are deactivated; with all three empty the secondary slot is activated.
    // Returns the activated slot's weapon, null when there is none.
    static WeaponStatus* ActivateOne(engine::GameObject* primary, engine::GameObject* secondary,
                                     engine::GameObject* spare);
};
