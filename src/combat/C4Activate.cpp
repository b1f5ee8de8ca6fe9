#include "combat/C4Activate.h"

#include "combat/C4_SetParent.h"
#include "combat/C4_Timer.h"
#include "combat/SkillLevelValues.h"
#include "platform/core/Engine.h"

const engine::MethodTable& C4Activate::methods() const {
    static const auto table =
        engine::MethodTable::Of<C4Activate>({{"C4ActivateClicked", &C4Activate::C4ActivateClicked}});
    return table;
}

// A charge that fell out of the world or is gone already sets nothing off, but the buttons
// still swap, so the skill is never stuck on the detonate button.
void C4Activate::C4ActivateClicked() {
    if (engine::GameObject* charge = engine::GameObject::FindWithTag(kChargeTag)) {
        if (auto* blast = charge->GetComponent<C4_SetParent>()) blast->Explode();
    }
    gameObject().SetActive(false);
    if (!c4ThrowBtton) return;
    c4ThrowBtton->SetActive(true);
    if (auto* timer = c4ThrowBtton->GetComponent<C4_Timer>())
        timer->C4Timer = SkillLevelValues::kC4RechargeAfterDetonation;
}
