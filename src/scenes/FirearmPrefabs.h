#pragma once

#include <string>

#include "platform/gfx/Sprite.h"

namespace engine {
class GameObject;
class Transform;
}
class WeaponListDictionary;

// The seven weapon templates the holder copies into its slots, one per weapon id, each drawn
// from primitives and named like its record's weapon:
//   <weapon>            WeaponStatus, WeaponInfo, audio source, its firearm; moves between rest and aim
//   ├─ Model            the weapon's animator and its event receivers; the drawing
//   │  ├─ BulletSpawn   the muzzle (the double barrel: BulletSpawnLeft, BulletSpawnRight)
//   │  ├─ MuzzleFlash   particles
//   │  ├─ ShellEjector  └─ Shells (particles), where the weapon throws shells per shot
//   │  └─ Scope         └─ ScopeCamera drawing into the lens, where scoped
//   └─ PelletTargets    the double barrel's aim points, the record's range ahead
class FirearmPrefabs {
public:
    static constexpr int kFirstId = 1;
    static constexpr int kLastId = 7;
    static constexpr const char* kAimPointName = "PelletAimPoint";

    // Registers one prefab per weapon id and the pellet aim point.
    static void RegisterAll();
    // The prefab name for a weapon id; empty for an id no record has.
    static std::string Name(int weaponId);
    // The sniper rifle, the M4 and the M110 carry a scope camera.
    static bool Scoped(int weaponId);
    // The weapon's HUD icon: its side view.
    static engine::SpritePtr Icon(int weaponId);
    // A WeaponListDictionary on the object, holding every template at the index of its id
    // (entry 0, the empty slot, holds no template and the empty slot's picture).
    static WeaponListDictionary* AddDictionary(engine::GameObject& object);

private:
    static engine::GameObject* Build(int weaponId);
};
