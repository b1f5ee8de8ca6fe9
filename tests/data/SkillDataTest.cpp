/*
 * Checks how skills are upgraded with power cores, how ResetSkills gives the cores back, and how
 * CutIntoThree scales a number by level. Each skill is an overloaded function: called with an
 * argument it tries to buy one level, called without one it returns the level. An upgrade touches
 * three shared things, the skill's level, PowerCores_ToSpend and syncedPlayer, and a refusal
 * leaves its reason for TakeMessage. The tests watch these together, so a level gained without
 * payment, or a core lost without a level, shows up.
 */
#include <string>

#include "DataFixture.h"

namespace {

class SkillData : public DataFixture {};

TEST_F(SkillData, EachLevelCostsOnePortalCore) {
    Player_Data::_powerCores_ToSpendDefault = 2;
    // The argument isn't the new level: 99 still raises the skill by one, from 0 to 1. The change
    // also clears syncedPlayer.
    Skill_Data::Grenade(99);
    EXPECT_EQ(Skill_Data::Grenade(), 1);
    EXPECT_FALSE(Player_Data::syncedPlayer);
    Skill_Data::Grenade(0);
    EXPECT_EQ(Skill_Data::Grenade(), 2);
    EXPECT_EQ(TakeMessage(), "");
    Skill_Data::Grenade(0);
    EXPECT_EQ(TakeMessage(), Skill_Data::kNoCoresMessage);
    EXPECT_EQ(Skill_Data::Grenade(), 2);
    EXPECT_EQ(Player_Data::PowerCores_ToSpend(), 0);
}

// Runs one script over a table of function pointers. The lambdas capture nothing, so they convert
// to plain pointers, and the wrapping also picks the right overload of each skill. A new skill
// needs its own row here.
TEST_F(SkillData, EverySkillStopsAtLevelThreeWithoutSpending) {
    struct Skill {
        const char* name;
        void (*upgrade)();
        int (*level)();
    };
    const Skill skills[] = {
        {"HealthLevel", [] { Skill_Data::HealthLevel(0); }, [] { return Skill_Data::HealthLevel(); }},
        {"ArmorHitpoints", [] { Skill_Data::ArmorHitpoints(0); }, [] { return Skill_Data::ArmorHitpoints(); }},
        {"Grenade", [] { Skill_Data::Grenade(0); }, [] { return Skill_Data::Grenade(); }},
        {"C4", [] { Skill_Data::C4(0); }, [] { return Skill_Data::C4(); }},
        {"Baricade", [] { Skill_Data::Baricade(0); }, [] { return Skill_Data::Baricade(); }},
        {"WatchPost", [] { Skill_Data::WatchPost(0); }, [] { return Skill_Data::WatchPost(); }},
        {"JumpHeight", [] { Skill_Data::JumpHeight(0); }, [] { return Skill_Data::JumpHeight(); }},
        {"Melee", [] { Skill_Data::Melee(0); }, [] { return Skill_Data::Melee(); }},
        {"Turret", [] { Skill_Data::Turret(0); }, [] { return Skill_Data::Turret(); }},
        {"Bazooka", [] { Skill_Data::Bazooka(0); }, [] { return Skill_Data::Bazooka(); }},
        {"Nuke", [] { Skill_Data::Nuke(0); }, [] { return Skill_Data::Nuke(); }},
    };
    for (const Skill& skill : skills) {
        SCOPED_TRACE(skill.name);
        ResetAll();
        // Ten cores leave seven after three upgrades, so the fourth is refused because of the
        // level and not for lack of cores.
        Player_Data::_powerCores_ToSpendDefault = 10;
        for (int i = 0; i < 3; ++i) skill.upgrade();
        EXPECT_EQ(skill.level(), 3);
        EXPECT_EQ(TakeMessage(), "");
        skill.upgrade();
        EXPECT_EQ(TakeMessage(), Utility_MasterClass::kMaxedOutMessage);
        EXPECT_EQ(skill.level(), 3);
        EXPECT_EQ(Player_Data::PowerCores_ToSpend(), 7);
    }
}

TEST_F(SkillData, ALevelAboveThreeFromAStoredDocumentStillUpgradesExceptTheTurret) {
    Player_Data::_powerCores_ToSpendDefault = 5;
    // At exactly three C4 refuses, but from 4 it goes on to 5 and takes a core, while the turret
    // at 4 is refused for free. Five cores therefore end as four.
    Skill_Data::_c4Default[0] = 4;
    Skill_Data::C4(0);
    EXPECT_EQ(Skill_Data::C4(), 5);
    Skill_Data::_turretDefault[0] = 4;
    Skill_Data::Turret(0);
    EXPECT_EQ(TakeMessage(), Utility_MasterClass::kMaxedOutMessage);
    EXPECT_EQ(Skill_Data::Turret(), 4);
    EXPECT_EQ(Player_Data::PowerCores_ToSpend(), 4);
}

TEST_F(SkillData, ResetSkillsReturnsEveryCoreWon) {
    // Each call adds one core won and one to spend, whatever the argument. Five upgrades then use
    // five of the seven, which leaves the two asserted below.
    for (int i = 0; i < 7; ++i) Player_Data::PowerCores(0);
    Player_Data::syncedPlayer = true;
    Skill_Data::Melee(0);
    Skill_Data::Melee(0);
    Skill_Data::Nuke(0);
    Skill_Data::Turret(0);
    Skill_Data::HealthLevel(0);
    ASSERT_EQ(Player_Data::PowerCores_ToSpend(), 2);
    // The upgrades cleared the flag, so it is set again to show that ResetSkills clears it by
    // itself.
    Player_Data::syncedPlayer = true;
    Skill_Data::ResetSkills();
    for (int level : {Skill_Data::HealthLevel(), Skill_Data::ArmorHitpoints(), Skill_Data::Grenade(), Skill_Data::C4(),
                      Skill_Data::Baricade(), Skill_Data::WatchPost(), Skill_Data::JumpHeight(), Skill_Data::Melee(),
                      Skill_Data::Turret(), Skill_Data::Bazooka(), Skill_Data::Nuke()}) {
        EXPECT_EQ(level, 0);
    }
    EXPECT_EQ(Player_Data::PowerCores_ToSpend(), 7);
    EXPECT_FALSE(Player_Data::syncedPlayer);
}

// Results are compared exactly, so the order of the float operations counts. For 35 at level 3, a
// fifth is 7, three fifths are 21, and reducing gives 14. Level 0 returns the value untouched, and
// level -1 turns a reduction into a raise, from 25 to 30.
TEST(CutIntoThree, ScalesByAFifthPerLevel) {
    struct Case {
        float value;
        int level;
        bool reduce;
        float result;
    };
    const Case cases[] = {
        {35, 3, true, 14},  {200, 2, false, 280}, {25, 1, true, 20},  {25, 2, true, 15},   {25, 3, true, 10},
        {77.7f, 0, true, 77.7f}, {77.7f, 0, false, 77.7f}, {20, 3, false, 32}, {25, -1, true, 30},
        // a fifth first, then the level: v * 3 / 5 would give 2.72000027
        {1.70000005f, 3, false, 2.72000003f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utility_MasterClass::CutIntoThree(c.value, c.level, c.reduce), c.result)
            << c.value << " level " << c.level << (c.reduce ? " reduced" : " raised");
    }
}

}  // namespace
