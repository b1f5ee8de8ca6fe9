/*
 * Sets the worn armour from the skill level on each enabling, then watches the slider to decide
 * when repair may run.
 */
#include "combat/OnEnableArmor.h"

#include "combat/SkillLevelValues.h"
#include "data/Player_Data.h"
#include "data/Skill_Data.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/Time.h"

void OnEnableArmor::OnEnable() {
    Utility_MasterClass::playerArmor = SkillLevelValues::Armor();
    if (armor) armor->maxValue(static_cast<float>(Utility_MasterClass::playerArmor));
}

void OnEnableArmor::Update() {
    if (Skill_Data::ArmorHitpoints() != kAutoRepairLevel || !armor) return;
    const float now = engine::Time::time();
    // Any change of the slider, up or down, restarts the 5 s wait.
    if (armor->value() != controlValue) {
        timerToStartRegeneration = now + kRepairPause;
        controlValue = armor->value();
        return;
    }
    // Both waits must be over: the one since the last change and the one since the last repair.
    if (timerToStartRegeneration >= now || timerToRegenerate >= now) return;
    if (armor->maxValue() >= static_cast<float>(Utility_MasterClass::playerArmor)) {
        Utility_MasterClass::playerArmor += Player_Data::Tier();
        timerToRegenerate = now + kRepairPause;
    }
}
