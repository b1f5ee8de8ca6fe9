#pragma once

#include <string>

#include "platform/gfx/Sprite.h"

namespace engine {
class GameObject;
}
class WeaponListDictionary;

// The weapon templates the holder copies into its slots until the firearms exist: a plain weapon
// object per weapon id with its WeaponStatus (the record's values, 60 reserve rounds once it
// starts), a WeaponInfo and the stand-in firearm that refills the clip on every enable.
class PlainWeaponPrefab {
public:
    static constexpr int kFirstId = 1;
    static constexpr int kLastId = 7;

    // Registers one prefab per weapon id, named like the record's weapon.
    static void RegisterAll();
    // The prefab name for a weapon id; empty for an id no record has.
    static std::string Name(int weaponId);
    // Sniper rifle, M4 and M110 carry a scope camera.
    static bool Scoped(int weaponId);
    // The weapon's HUD icon.
    static engine::SpritePtr Icon(int weaponId);
    // A WeaponListDictionary on the object, holding every template at the index of its id
    // (entry 0, the empty slot, holds nothing).
    static WeaponListDictionary* AddDictionary(engine::GameObject& object);

private:
    static engine::GameObject* Build(int weaponId);
};
