/*
 * Shows each skill's level as a short row of dashes. The marks are written at the start, then
 * again in each frame while Player_Data::syncedPlayer is false; other code can force a rewrite
 * through SkillRefresh.
 */
#include "menu/SkillPropertiesValue.h"

#include "data/Player_Data.h"
#include "data/Skill_Data.h"
#include "platform/ui/Text.h"

namespace {

// The marks are at most three characters: no frame that rewrites them allocates.
void Mark(const engine::Handle<engine::Text>& text, int level) {
    // A mark whose text is not set or is gone is skipped, and the others are still written.
    if (engine::Text* t = text.get()) t->text(SkillPropertiesValue::SetTextToSkills(level));
}

}  // namespace

void SkillPropertiesValue::Awake() { Instance = this; }

void SkillPropertiesValue::Start() { SkillRefresh(); }

void SkillPropertiesValue::Update() {
    if (!Player_Data::syncedPlayer) SkillRefresh();
}

void SkillPropertiesValue::SkillRefresh() {
    Mark(syringe, Skill_Data::HealthLevel());
    Mark(armor, Skill_Data::ArmorHitpoints());
    Mark(jump, Skill_Data::JumpHeight());
    Mark(melee, Skill_Data::Melee());
    Mark(grenade, Skill_Data::Grenade());
    Mark(c4, Skill_Data::C4());
    Mark(baricade, Skill_Data::Baricade());
    Mark(tower, Skill_Data::WatchPost());
    Mark(turret, Skill_Data::Turret());
    Mark(bazooka, Skill_Data::Bazooka());
    Mark(nuke, Skill_Data::Nuke());
}

std::string SkillPropertiesValue::SetTextToSkills(int level) {
    // The range check comes before the cast: a negative level turned into a size would ask for an
    // enormous string.
    if (level >= 1 && level <= 3) return std::string(static_cast<std::size_t>(level), '-');
    return "";
}
