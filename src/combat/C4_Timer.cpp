/*
 * Runs the countdown C4Timer through the recharge each frame, after Start has fixed the fill span.
 */
#include "combat/C4_Timer.h"

#include "combat/SkillLevelValues.h"
#include "platform/core/Time.h"

void C4_Timer::Start() {
    C4WaitTime = SkillLevelValues::C4FillSpan();
    recharge.Fix(C4WaitTime, gameObject());
}

void C4_Timer::Update() { recharge.Frame(C4Timer, engine::Time::deltaTime()); }
