#pragma once

#include <string>

#include "platform/gfx/Sprite.h"
#include "scenes/SceneKit.h"

// The slot icons' pictures: each weapon's side view, muzzle to the right, light on a dark
// see-through backing, so the seven read apart at a glance; and the empty slot, a dashed frame.
class WeaponSilhouettes {
public:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 40;
    static constexpr const char* kEmptyName = "Empty Slot";

    // The weapon's picture under that name; an id no weapon has gets the empty slot's.
    static engine::SpritePtr Of(int weaponId, const std::string& name);
    static engine::SpritePtr EmptySlot();
    // A slot icon the weapon holder fills by its tag: it shows the empty slot until then, and
    // its picture in its own colours.
    static engine::Image* SlotIcon(engine::Transform& parent, const std::string& name, const char* tag,
                                   const SceneKit::Place& place);
};
