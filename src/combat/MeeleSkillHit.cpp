/*
 * Passes a press on to the current melee weapon, if there is one.
 */
#include "combat/MeeleSkillHit.h"

#include "combat/Meele_manager.h"

void MeeleSkillHit::OnPointerDown(const engine::PointerEventData&) {
    Meele_manager* weapon = Meele_manager::Instance.get();
    if (weapon != nullptr && !weapon->swinging()) weapon->HitMeele();
}
