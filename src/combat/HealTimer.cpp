/*
 * Heals the avatar on a press and begins the recharge, whose length Start takes from the skill
 * level.
 */
#include "combat/HealTimer.h"

#include "combat/ThePlayerGameObject.h"
#include "platform/core/Time.h"

const engine::MethodTable& HealTimer::methods() const {
    static const auto table = engine::MethodTable::Of<HealTimer>({{"HealPlayer", &HealTimer::HealPlayer}});
    return table;
}

void HealTimer::Start() {
    healWaitTime = SkillLevelValues::HealRecharge(healWaitTime);
    recharge.Fix(healWaitTime, gameObject());
}

void HealTimer::Update() { recharge.Frame(healTimer, engine::Time::deltaTime()); }

void HealTimer::HealPlayer() {
    recharge.Begin(healTimer);
    // The amount is read at each press; without an avatar the press still begins the recharge.
    if (ThePlayerGameObject* avatar = ThePlayerGameObject::Instance.get()) avatar->Heal(SkillLevelValues::HealAmount());
}
