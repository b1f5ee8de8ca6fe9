/*
 * Start records the position that OnDisable restores, while OnEnable applies a newly drawn random
 * force.
 */
#include "menu/AddForcesToZollarsUI.h"

#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"

void AddForcesToZollarsUI::Start() { startPosition = transform().position(); }

engine::Vector3 AddForcesToZollarsUI::ThrowFactors() {
    const float a = static_cast<float>(engine::Random::Range(-1, -10));
    const float b = static_cast<float>(engine::Random::Range(-1, -6));
    return {a, b, 0.0f};
}

void AddForcesToZollarsUI::OnEnable() {
    // With force 10 and factors (-4, -2, 0) the body gets (-40, -20, 0); the default force of 0
    // gives no push.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->AddForce(ThrowFactors() * force, engine::ForceMode::Force);
}

void AddForcesToZollarsUI::OnDisable() { transform().position(startPosition); }
