/*
 * Start books the object's own destruction, and the switch-off that comes with it opens the
 * spawner's gate.
 */
#include "world/OnDisableStartTheRound.h"

#include "platform/core/GameObject.h"
#include "world/ZombieSpawner_SP.h"

void OnDisableStartTheRound::Start() { engine::Object::Destroy(&gameObject(), kIntroSeconds); }

void OnDisableStartTheRound::OnDisable() {
    if (spawner) spawner->OpenStartGate();
}
