/*
 * Checks the numbers the skills take into a fight at levels 0 to 3. Each table row pairs a skill's
 * level triple in Skill_Data with a function that works out one value from it. The test writes the
 * level, calls the function again and compares the answer with that level's column. No scene is
 * built, so only the stored data decides the result.
 */
#include <gtest/gtest.h>

#include <array>

#include "combat/PropHealthScript.h"
#include "combat/SkillLevelValues.h"
#include "data/DataFixture.h"
#include "data/Skill_Data.h"
#include "support/CaseName.h"

namespace {

// One fight value of one skill at the four levels; level sets the skill's level triple.
struct LevelCase {
    const char* name;
    // Only the first entry of the triple is written by the test; the other two stay as the fixture
    // leaves them.
    std::array<int, 3>* level;
    // Takes no argument: the function has to read the level from Skill_Data at the time of the
    // call, so a value kept from an earlier level would fail.
    float (*value)();
    // Indexed by the level itself, from 0 to 3.
    std::array<float, 4> byLevel;
};

float HealRecharge() { return SkillLevelValues::HealRecharge(); }
// Whole-number results are cast so that all rows share one function type. They are far below the
// range where a float loses whole numbers, so the cast changes nothing.
float HealAmount() { return static_cast<float>(SkillLevelValues::HealAmount()); }
float Armor() { return static_cast<float>(SkillLevelValues::Armor()); }
float RocketDamage() { return static_cast<float>(SkillLevelValues::RocketDamage()); }
// Prop health comes from the prop's kind, but still follows the level of the skill that places it;
// the row must therefore name that skill's triple.
float BarricadeHealth() { return static_cast<float>(PropHealthScript::StartHealth(UpgradableProps::Barricade, 0)); }
float TowerHealth() { return static_cast<float>(PropHealthScript::StartHealth(UpgradableProps::WatchTower, 0)); }
float TurretHealth() { return static_cast<float>(PropHealthScript::StartHealth(UpgradableProps::Turret, 0)); }

class SkillLevelValuesTest : public DataFixture, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(SkillLevelValuesTest, EachLevelGivesItsValue) {
    const LevelCase& c = GetParam();
    for (int level = 0; level <= 3; ++level) {
        // Names the level in a failure message, as the four comparisons share one line.
        SCOPED_TRACE(level);
        (*c.level)[0] = level;
        EXPECT_FLOAT_EQ(c.value(), c.byLevel[static_cast<std::size_t>(level)]);
    }
}

// Apart from the turret's lifetime, which stays at 20, each level moves a value by a fifth of its
// level 0 figure: waits shrink and strengths grow. The heal wait goes from 30 down by 6 a level to
// 12 at level 3, while the heal amount goes from 50 up by 10 a level to 80. A changed base figure
// therefore changes its whole row.
INSTANTIATE_TEST_SUITE_P(
    Skills, SkillLevelValuesTest,
    ::testing::Values(
        LevelCase{"HealRecharge", &Skill_Data::_healthLevelDefault, HealRecharge, {30, 24, 18, 12}},
        LevelCase{"HealAmount", &Skill_Data::_healthLevelDefault, HealAmount, {50, 60, 70, 80}},
        LevelCase{"ArmorPoints", &Skill_Data::_armorHitpointsDefault, Armor, {100, 120, 140, 160}},
        LevelCase{"JumpForce", &Skill_Data::_jumpHeightDefault, SkillLevelValues::JumpForce,
                  {50000, 60000, 70000, 80000}},
        LevelCase{"GrenadeRecharge", &Skill_Data::_grenadeDefault, SkillLevelValues::GrenadeRecharge, {15, 12, 9, 6}},
        LevelCase{"GrenadePower", &Skill_Data::_grenadeDefault, SkillLevelValues::GrenadePower, {200, 240, 280, 320}},
        LevelCase{"GrenadeRadius", &Skill_Data::_grenadeDefault, SkillLevelValues::GrenadeRadius, {20, 24, 28, 32}},
        LevelCase{"C4FillSpan", &Skill_Data::_c4Default, SkillLevelValues::C4FillSpan, {15, 12, 9, 6}},
        LevelCase{"C4Power", &Skill_Data::_c4Default, SkillLevelValues::C4Power, {500, 600, 700, 800}},
        LevelCase{"C4Radius", &Skill_Data::_c4Default, SkillLevelValues::C4Radius, {20, 24, 28, 32}},
        LevelCase{"BarricadeRecharge", &Skill_Data::_baricadeDefault, SkillLevelValues::BarricadeRecharge,
                  {35, 28, 21, 14}},
        LevelCase{"BarricadeHealth", &Skill_Data::_baricadeDefault, BarricadeHealth, {1000, 1200, 1400, 1600}},
        LevelCase{"TowerRecharge", &Skill_Data::_watchPostDefault, SkillLevelValues::TowerRecharge, {35, 28, 21, 14}},
        LevelCase{"TowerHealth", &Skill_Data::_watchPostDefault, TowerHealth, {300, 360, 420, 480}},
        LevelCase{"TurretRecharge", &Skill_Data::_turretDefault, SkillLevelValues::TurretRecharge, {40, 32, 24, 16}},
        LevelCase{"TurretHealth", &Skill_Data::_turretDefault, TurretHealth, {20, 24, 28, 32}},
        LevelCase{"TurretLifetimeStaysTwentySeconds", &Skill_Data::_turretDefault, SkillLevelValues::TurretLifetime,
                  {20, 20, 20, 20}},
        LevelCase{"BazookaRecharge", &Skill_Data::_bazookaDefault, SkillLevelValues::BazookaRecharge, {20, 16, 12, 8}},
        LevelCase{"RocketDamage", &Skill_Data::_bazookaDefault, RocketDamage, {500, 600, 700, 800}},
        LevelCase{"RocketRadius", &Skill_Data::_bazookaDefault, SkillLevelValues::RocketRadius, {30, 36, 42, 48}},
        LevelCase{"MeleeForce", &Skill_Data::_meleeDefault, SkillLevelValues::MeleeForce, {100, 120, 140, 160}}),
    CaseName());

}  // namespace
