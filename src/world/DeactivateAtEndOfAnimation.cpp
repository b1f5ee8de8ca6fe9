/*
 * Switches its object off by a delayed call made by name, so the string in OnEnable has to match
 * the name listed in methods().
 */
#include "world/DeactivateAtEndOfAnimation.h"

void DeactivateAtEndOfAnimation::OnEnable() {
    if (deactivateOnEnable) Invoke("DeactivateGameObject", kDelay);
}

void DeactivateAtEndOfAnimation::DeactivateGameObject() { gameObject().SetActive(false); }

const engine::MethodTable& DeactivateAtEndOfAnimation::methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<DeactivateAtEndOfAnimation>(
        {{"DeactivateGameObject", &DeactivateAtEndOfAnimation::DeactivateGameObject}});
    return table;
}
