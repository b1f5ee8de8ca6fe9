/*
 * Looks up a weapon's template or icon by id in two parallel lists, each checked against its own
 * size, so a shorter icon list gives null for an id that still has a template.
 */
#include "combat/WeaponListDictionary.h"

const engine::Prefab* WeaponListDictionary::Template(int weaponId) const {
    if (weaponId < 0 || weaponId >= static_cast<int>(weaponList.size())) return nullptr;
    return &weaponList[static_cast<std::size_t>(weaponId)];
}

engine::SpritePtr WeaponListDictionary::Icon(int weaponId) const {
    if (weaponId < 0 || weaponId >= static_cast<int>(clipArtIcons.size())) return nullptr;
    return clipArtIcons[static_cast<std::size_t>(weaponId)];
}
