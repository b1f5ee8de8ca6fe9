/*
 * Both ways leave the effect without the explosive as its parent, so it can outlast it.
 */
#include "combat/BlastEffect.h"

#include "platform/core/Engine.h"

void BlastEffect::Spawn(const engine::Prefab& effect, engine::Vector3 at) {
    engine::Instantiate(effect, at, engine::Quaternion::identity());
}

void BlastEffect::Release(const engine::Handle<engine::GameObject>& effect) {
    if (!effect) return;
    // Detached before it is shown, so an inactive parent cannot keep it hidden.
    effect->transform().SetParent(nullptr, true);
    effect->SetActive(true);
}
