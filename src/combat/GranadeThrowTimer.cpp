/*
 * Hands bombTimer to the recharge on each frame and each click; the length is read from the skill
 * level once, at start.
 */
#include "combat/GranadeThrowTimer.h"

#include "combat/SkillLevelValues.h"
#include "platform/core/Time.h"

void GranadeThrowTimer::Start() {
    bombWaitTime = SkillLevelValues::GrenadeRecharge();
    recharge.Fix(bombWaitTime, gameObject());
}

void GranadeThrowTimer::Update() { recharge.Frame(bombTimer, engine::Time::deltaTime()); }

void GranadeThrowTimer::BoombClicked() { recharge.Begin(bombTimer); }
