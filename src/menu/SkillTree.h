#pragma once

// The eleven skills in the order the skill screen and the fight's skill pairs use; none marks
// an item that previews nothing.
enum class SkillTree {
    Health = 0,
    Armor = 1,
    Jump = 2,
    Melee = 3,
    Grenade = 4,
    C4 = 5,
    Barricade = 6,
    Tower = 7,
    Bazooka = 8,
    Turret = 9,
    Nuke = 10,
    none = 11,
};
