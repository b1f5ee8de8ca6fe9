/*
 * Records the grant even with no pair attached, then enables one skill.
 */
#include "combat/ActivateSkill.h"

#include "combat/SkillActivationBoxes.h"

void ActivateSkill::Activate() {
    skillGranted = true;
    if (!skill) return;
    if (skillNumber) skill->EnableFirstSkill();
    else skill->EnableSecondSkill();
}
