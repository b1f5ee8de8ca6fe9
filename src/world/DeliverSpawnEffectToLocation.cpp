/*
 * Shows effects from a list in turn by moving and re-enabling existing objects.
 */
#include "world/DeliverSpawnEffectToLocation.h"

void DeliverSpawnEffectToLocation::SpawnToLocation(engine::Vector3 location) {
    if (particleEffects.empty()) return;
    // Advances before use and wraps round: with three effects, counter 2 is followed by 0.
    counter = counter + 1 < static_cast<int>(particleEffects.size()) ? counter + 1 : 0;
    engine::GameObject* effect = particleEffects[counter].get();
    if (effect == nullptr) return;
    // Switching it off first restarts an effect that still plays.
    if (effect->activeSelf()) effect->SetActive(false);
    effect->transform().position(location);
    effect->SetActive(true);
}

void DeliverSpawnEffectToLocation::PlayAt(engine::Vector3 location) {
    // Does nothing while no instance exists.
    if (Instance) Instance->SpawnToLocation(location);
}
