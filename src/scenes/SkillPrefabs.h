#pragma once

// Registers every template the skills put into a fight: explosives, blasts, props, previews,
// pick-ups, the nuke's cloud and the melee weapon.
class SkillPrefabs {
public:
    static void Register();
};
