#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Prefab.h"
#include "platform/gfx/Sprite.h"

// The weapon templates of the scene, by weapon id (1 to 7; entry 0 is the empty slot's).
class WeaponListDictionary : public engine::Behaviour {
public:
    std::vector<engine::Prefab> weaponList;
    // The icon each template's WeaponStatus carries, by the same index, so the HUD can show a
    // weapon's icon without making a copy of it.
    std::vector<engine::SpritePtr> clipArtIcons;
    engine::Prefab weapon1;  // not used

    // The template for that id; null for an id outside the list.
    const engine::Prefab* Template(int weaponId) const;
    // The icon for that id; null for an id outside the list.
    engine::SpritePtr Icon(int weaponId) const;
};
