/*
 * Turns a press of the button into a thrown, spinning grenade. Start finds the throw point and the
 * timer; each press tells the timer first, then leaves the throw to ThrownSkill.
 */
#include "combat/ThrowGranade.h"

#include "combat/GranadeThrowTimer.h"
#include "combat/ThrownSkill.h"
#include "platform/core/Engine.h"

void ThrowGranade::Start() {
    if (engine::GameObject* spawn = engine::GameObject::FindWithTag(kSpawnTag)) granadeSpawn = &spawn->transform();
    GTimer = GetComponent<GranadeThrowTimer>();
}

void ThrowGranade::OnPointerDown(const engine::PointerEventData&) { ThrowNade(); }

void ThrowGranade::ThrowNade() {
    if (GTimer) GTimer->BoombClicked();
    if (!granadeSpawn) noThrowPoint_.Say("The grenade button finds no throw point tagged GrenadeSpawn");
    if (engine::GameObject* thrown = ThrownSkill::Throw(granade, granadeSpawn.get(), forceStrength))
        ThrownSkill::Tumble(*thrown);
}
