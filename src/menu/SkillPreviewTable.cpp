/*
 * Turns a skill into the texts of its preview panel, reads its level and buys its next one, all
 * driven by one constant table. Each row ties a skill to its title, its level getter and setter
 * and up to three value lines. The public functions look the row up first and fall back to a
 * neutral result when there is none. Levels and base values stay in Skill_Data and are read anew
 * at each call, so nothing here can go stale.
 */
#include "menu/SkillPreviewTable.h"

#include "data/Skill_Data.h"
#include "data/Utility_MasterClass.h"
#include "platform/math/IntMath.h"
#include "platform/text/NumberText.h"

namespace {

// A value line: a base value that the level lowers (recharge times) or raises; or fixed text.
enum class Scale { Reduced, Raised, Fixed };

// One attribute line as data. Values and column matter only for a scaled line; a fixed text leaves
// values null, so the scale has to be checked before values is followed.
struct Line {
    const char* label = nullptr;  // null: the line is empty
    const std::array<int, 3>* values = nullptr;
    int column = 0;
    Scale scale = Scale::Fixed;
};

// Getter and setter share one name in Skill_Data; the two pointer types, int() and void(int), pick
// the right overload for each column of the table.
struct Row {
    SkillTree skill;
    const char* title;
    int (*level)();
    void (*upgrade)(int);
    std::array<Line, 3> lines;
};

// The rows hold addresses of the base value arrays, not copies. The column number picks one of an
// array's three values, so it must stay within 0 to 2. Rows with fewer than three lines leave the
// rest at the defaults of Line, which print as empty text.
const Row kRows[] = {
    {SkillTree::Health, "Heal Pack", Skill_Data::HealthLevel, Skill_Data::HealthLevel,
     {{{"Recharge time: ", &Skill_Data::_healthValues, 0, Scale::Reduced},
       {"HP gain: ", &Skill_Data::_healthValues, 1, Scale::Raised}}}},
    {SkillTree::Armor, "Armor", Skill_Data::ArmorHitpoints, Skill_Data::ArmorHitpoints,
     {{{"Armor hitpoints: ", &Skill_Data::_armorHitpointsValues, 1, Scale::Raised},
       {"Level 3 : AutoRepair"}}}},
    {SkillTree::Jump, "Jump", Skill_Data::JumpHeight, Skill_Data::JumpHeight,
     {{{"Jump Height: ", &Skill_Data::_jumpHeightValues, 1, Scale::Raised}}}},
    {SkillTree::Melee, "Melee", Skill_Data::Melee, Skill_Data::Melee,
     {{{"Hit Speed: ", &Skill_Data::_meleeValues, 1, Scale::Raised},
       {"Power: ", &Skill_Data::_meleeValues, 2, Scale::Raised}}}},
    {SkillTree::Grenade, "Grenade", Skill_Data::Grenade, Skill_Data::Grenade,
     {{{"Recharge time: ", &Skill_Data::_grenadeValues, 0, Scale::Reduced},
       {"Power: ", &Skill_Data::_grenadeValues, 1, Scale::Raised},
       {"Raduis: ", &Skill_Data::_grenadeValues, 2, Scale::Raised}}}},
    {SkillTree::C4, "C4", Skill_Data::C4, Skill_Data::C4,
     {{{"Recharge time: ", &Skill_Data::_c4Values, 0, Scale::Reduced},
       {"Power: ", &Skill_Data::_c4Values, 1, Scale::Raised},
       {"Raduis: ", &Skill_Data::_c4Values, 2, Scale::Raised}}}},
    {SkillTree::Barricade, "Barricade", Skill_Data::Baricade, Skill_Data::Baricade,
     {{{"Recharge time: ", &Skill_Data::_baricadeValues, 0, Scale::Reduced},
       {"Hit points: ", &Skill_Data::_baricadeValues, 1, Scale::Raised}}}},
    {SkillTree::Tower, "Tower", Skill_Data::WatchPost, Skill_Data::WatchPost,
     {{{"Recharge time: ", &Skill_Data::_watchPostValues, 0, Scale::Reduced},
       {"Hit points: ", &Skill_Data::_watchPostValues, 1, Scale::Raised}}}},
    {SkillTree::Bazooka, "Bazooka", Skill_Data::Bazooka, Skill_Data::Bazooka,
     {{{"Recharge time: ", &Skill_Data::_bazookaValues, 0, Scale::Reduced},
       {"Power: ", &Skill_Data::_bazookaValues, 1, Scale::Raised},
       {"Raduis: ", &Skill_Data::_bazookaValues, 2, Scale::Raised}}}},
    {SkillTree::Turret, "Turret", Skill_Data::Turret, Skill_Data::Turret,
     {{{"Recharge time: ", &Skill_Data::_turretValues, 0, Scale::Reduced},
       {"Shot Time: ", &Skill_Data::_turretValues, 1, Scale::Raised}}}},
    {SkillTree::Nuke, "Nuke", Skill_Data::Nuke, Skill_Data::Nuke,
     {{{"Recharge time: ", &Skill_Data::_nukeValues, 0, Scale::Reduced}}}},
};

// Searches by the skill field, so the order of the rows does not matter. SkillTree::none has no
// row and gives null, which each caller checks.
const Row* RowOf(SkillTree skill) {
    for (const Row& row : kRows)
        if (row.skill == skill) return &row;
    return nullptr;
}

// The base values are whole numbers; the level's fifths are taken in floats, so the melee's hit
// speed reads 1.2, 1.4, 1.6 and not 1 at every level.
std::string LineText(const Line& line, int level) {
    if (line.label == nullptr) return std::string();
    // Has to come before the values are read: a fixed line such as "Level 3 : AutoRepair" has a
    // null values pointer.
    if (line.scale == Scale::Fixed) return line.label;
    const float base = static_cast<float>((*line.values)[static_cast<std::size_t>(line.column)]);
    const float value = Utility_MasterClass::CutIntoThree(base, level, line.scale == Scale::Reduced);
    return line.label + engine::NumberText::Shortest(value);
}

}  // namespace

int SkillPreviewTable::LevelOf(SkillTree skill) {
    const Row* row = RowOf(skill);
    return row != nullptr ? row->level() : 0;
}

// The title is a string literal, so the pointer stays valid for the whole run; without a row it is
// an empty string, not null.
const char* SkillPreviewTable::TitleOf(SkillTree skill) {
    const Row* row = RowOf(skill);
    return row != nullptr ? row->title : "";
}

void SkillPreviewTable::Upgrade(SkillTree skill) {
    // The setter buys one level whatever it is given; it is given the next level, as the screen asks.
    if (const Row* row = RowOf(skill)) row->upgrade(engine::IntMath::WrapAdd(row->level(), 1));
}

SkillPreviewTable::Lines SkillPreviewTable::Preview(SkillTree skill, int availableCores) {
    Lines lines;
    const Row* row = RowOf(skill);
    if (row == nullptr) return lines;
    // Read once, so the level text and the value lines agree. Armor at level 2 gives "Level: 2", a
    // scaled hitpoints line, the fixed AutoRepair line and an empty third one.
    const int level = row->level();
    lines.title = row->title;
    lines.currentLevel = "Level: " + std::to_string(level);
    for (std::size_t i = 0; i < row->lines.size(); ++i) lines.attributes[i] = LineText(row->lines[i], level);
    lines.availableCores = "Available cores: " + std::to_string(availableCores);
    return lines;
}
