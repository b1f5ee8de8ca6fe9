/*
 * Makes a copy of a template and gives it its push and spin. Throw returns the copy so that the
 * caller can hand it to Tumble; a copy without a rigidbody gets neither.
 */
#include "combat/ThrownSkill.h"

#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"

engine::GameObject* ThrownSkill::Throw(const engine::Prefab& prefab, const engine::Transform* from, float strength,
                                       engine::Vector3 offset) {
    if (from == nullptr) return nullptr;
    engine::GameObject* thrown = engine::Instantiate(prefab, from->position() + offset, from->rotation());
    if (thrown == nullptr) return nullptr;
    if (auto* body = thrown->GetComponent<engine::Rigidbody>()) body->AddForce(from->forward() * strength);
    return thrown;
}

void ThrownSkill::Tumble(engine::GameObject& thrown) {
    auto* body = thrown.GetComponent<engine::Rigidbody>();
    if (body == nullptr) return;
    // Whole-number draws run from 0 to 44, so each torque component is a multiple of 10 up to 440.
    const float a = static_cast<float>(engine::Random::Range(0, kTumbleDraws));
    const float b = static_cast<float>(engine::Random::Range(0, kTumbleDraws));
    const float c = static_cast<float>(engine::Random::Range(0, kTumbleDraws));
    body->AddTorque(engine::Vector3{a, b, c} * kTumbleScale);
}
