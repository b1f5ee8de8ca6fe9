/*
 * Throws the charge when ThrowNade is called, then hides this button and shows the detonate
 * button. The throw and the spin are left to ThrownSkill.
 */
#include "combat/ThrowC4.h"

#include "combat/ThrowGranade.h"
#include "combat/ThrownSkill.h"
#include "platform/core/Engine.h"

const engine::MethodTable& ThrowC4::methods() const {
    static const auto table = engine::MethodTable::Of<ThrowC4>({{"ThrowNade", &ThrowC4::ThrowNade}});
    return table;
}

void ThrowC4::Start() {
    // When no object carries the tag, a point assigned beforehand stays in use.
    if (engine::GameObject* spawn = engine::GameObject::FindWithTag(ThrowGranade::kSpawnTag)) c4Spawn = &spawn->transform();
}

void ThrowC4::ThrowNade() {
    if (!c4Spawn) noThrowPoint_.Say("The C4 button finds no throw point tagged GrenadeSpawn");
    gameObject().SetActive(false);
    if (engine::GameObject* thrown = ThrownSkill::Throw(c4, c4Spawn.get(), forceStrength, kThrowOffset))
        ThrownSkill::Tumble(*thrown);
    if (activateC4) activateC4->SetActive(true);
}
