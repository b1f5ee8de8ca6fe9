#pragma once

#include <array>
#include <string>

#include "menu/SkillTree.h"

// What the skill screen's preview panel shows for a skill: its title, level, up to three value
// lines from the skill's base values scaled by its level, and the portal cores left to spend.
class SkillPreviewTable {
public:
    struct Lines {
        std::string title, currentLevel;
        std::array<std::string, 3> attributes;
        std::string availableCores;
    };

    // The preview of a skill at the level it holds now; empty lines for `none`.
    static Lines Preview(SkillTree skill, int availableCores);
    // The skill's current level; 0 for `none`.
    static int LevelOf(SkillTree skill);
    // Buys the skill's next level (one portal core, refused with the record's own message).
    static void Upgrade(SkillTree skill);
    static const char* TitleOf(SkillTree skill);
};
