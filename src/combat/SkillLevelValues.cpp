/*
 * Turns a skill's base values and its current level into the numbers used in a fight. Each
 * function picks an entry of the skill's value table in Skill_Data and, the turret's lifetime
 * apart, hands it with the level to CutIntoThree, through Reduced for times and Raised for
 * strengths. Nothing is kept here: a call reads the level anew, so a caller that needs a steady
 * value must store the result.
 */
#include "combat/SkillLevelValues.h"

#include "data/Skill_Data.h"
#include "data/Utility_MasterClass.h"

// The last argument picks the direction: true shrinks the value, false grows it.
float SkillLevelValues::Reduced(int value, int level) {
    return Utility_MasterClass::CutIntoThree(static_cast<float>(value), level, true);
}

float SkillLevelValues::Raised(int value, int level) {
    return Utility_MasterClass::CutIntoThree(static_cast<float>(value), level, false);
}

// Goes to CutIntoThree directly because Reduced takes an int, which would cut a wait of 12.5 to 12
// before the level is applied.
float SkillLevelValues::HealRecharge(float healWaitTime) {
    return Utility_MasterClass::CutIntoThree(healWaitTime, Skill_Data::HealthLevel(), true);
}
float SkillLevelValues::GrenadeRecharge() { return Reduced(Skill_Data::_grenadeValues[0], Skill_Data::Grenade()); }
float SkillLevelValues::C4FillSpan() { return Reduced(Skill_Data::_c4Values[0], Skill_Data::C4()); }
float SkillLevelValues::BarricadeRecharge() {
    return Reduced(Skill_Data::_baricadeValues[0], Skill_Data::Baricade());
}
float SkillLevelValues::TowerRecharge() { return Reduced(Skill_Data::_watchPostValues[0], Skill_Data::WatchPost()); }
float SkillLevelValues::TurretRecharge() { return Reduced(Skill_Data::_turretValues[0], Skill_Data::Turret()); }
float SkillLevelValues::BazookaRecharge() { return Reduced(Skill_Data::_bazookaValues[0], Skill_Data::Bazooka()); }

// The cast comes after the raise, so only the final result loses its fraction: 59.9 would give 59.
int SkillLevelValues::HealAmount() { return static_cast<int>(Raised(kHealAmount, Skill_Data::HealthLevel())); }
int SkillLevelValues::Armor() {
    return static_cast<int>(Raised(Skill_Data::_armorHitpointsValues[1], Skill_Data::ArmorHitpoints()));
}
float SkillLevelValues::JumpForce() { return Raised(Skill_Data::_jumpHeightValues[1], Skill_Data::JumpHeight()); }
float SkillLevelValues::GrenadePower() { return Raised(Skill_Data::_grenadeValues[1], Skill_Data::Grenade()); }
float SkillLevelValues::GrenadeRadius() { return Raised(Skill_Data::_grenadeValues[2], Skill_Data::Grenade()); }
float SkillLevelValues::C4Power() { return Raised(Skill_Data::_c4Values[1], Skill_Data::C4()); }
float SkillLevelValues::C4Radius() { return Raised(Skill_Data::_c4Values[2], Skill_Data::C4()); }
int SkillLevelValues::RocketDamage() {
    return static_cast<int>(Raised(Skill_Data::_bazookaValues[1], Skill_Data::Bazooka()));
}
float SkillLevelValues::RocketRadius() { return Raised(Skill_Data::_bazookaValues[2], Skill_Data::Bazooka()); }
// No level is passed, so upgrading the turret changes its recharge but not its life.
float SkillLevelValues::TurretLifetime() { return static_cast<float>(Skill_Data::_turretValues[1]); }
float SkillLevelValues::MeleeForce() { return Raised(Skill_Data::_meleeValues[2], Skill_Data::Melee()); }
