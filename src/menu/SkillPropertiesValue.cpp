#include "menu/SkillPropertiesValue.h"

#include "data/Skill_Data.h"

void SkillPropertiesValue::Awake() { Instance = this; }

void SkillPropertiesValue::SkillRefresh() {
    syringe = SetTextToSkills(Skill_Data::HealthLevel());
    armor = SetTextToSkills(Skill_Data::ArmorHitpoints());
    jump = SetTextToSkills(Skill_Data::JumpHeight());
    melee = SetTextToSkills(Skill_Data::Melee());
    grenade = SetTextToSkills(Skill_Data::Grenade());
    c4 = SetTextToSkills(Skill_Data::C4());
    baricade = SetTextToSkills(Skill_Data::Baricade());
    tower = SetTextToSkills(Skill_Data::WatchPost());
    turret = SetTextToSkills(Skill_Data::Turret());
    bazooka = SetTextToSkills(Skill_Data::Bazooka());
    nuke = SetTextToSkills(Skill_Data::Nuke());
}

std::string SkillPropertiesValue::SetTextToSkills(int level) {
    if (level >= 1 && level <= 3) return std::string(static_cast<std::size_t>(level), '-');
    return "";
}
