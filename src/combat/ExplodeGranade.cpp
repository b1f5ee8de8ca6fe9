/*
 * Runs two timers from the start, one for releasing the spoon and one for the blast. Update polls
 * both, and a flag for each keeps its event from repeating on later frames.
 */
#include "combat/ExplodeGranade.h"

#include "combat/BlastEffect.h"
#include "combat/BlastRules.h"
#include "combat/SkillLevelValues.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"

namespace {
constexpr int kSpoonDraws = 45;
constexpr float kSpoonForce = 15.0f;
constexpr float kSpoonSpin = 10.0f;

// The components are whole draws times the scale: a draw of 10 at scale 15 gives 150. The draws
// start at 0, so none is negative.
engine::Vector3 Draw(float scale) {
    const float a = static_cast<float>(engine::Random::Range(0, kSpoonDraws));
    const float b = static_cast<float>(engine::Random::Range(0, kSpoonDraws));
    const float c = static_cast<float>(engine::Random::Range(0, kSpoonDraws));
    return engine::Vector3{a, b, c} * scale;
}
}  // namespace

void ExplodeGranade::Start() {
    const float now = engine::Time::time();
    timer = now + kFuse;
    spoonTImer = now + kSpoonRelease;
    power = SkillLevelValues::GrenadePower();
    radius = SkillLevelValues::GrenadeRadius();
}

void ExplodeGranade::Update() {
    engine::Vector3 at = transform().position();
    // A height of 0 or below becomes 0.1, while one such as 0.05 is left alone.
    if (at.y <= 0.0f) transform().position({at.x, kLowest, at.z});
    const float now = engine::Time::time();
    if (now > timer && !exploded) {
        exploded = true;
        Blast();
    }
    if (now > spoonTImer && !ejected) {
        ejected = true;
        EjectSpoon();
    }
}

void ExplodeGranade::Blast() {
    const engine::Vector3 at = transform().position();
    BlastEffect::Spawn(particleExplosion, at);
    // A power of 10 gives pushes of 600 and 90 and a damage of 10; the cast drops a fraction.
    BlastRules::Apply({at, radius, power * kPushPerPower, power * kHipPushPerPower, static_cast<int>(power)});
    if (spoon) engine::Object::Destroy(spoon.get());
    engine::Object::Destroy(&gameObject(), kRemoval);
}

void ExplodeGranade::EjectSpoon() {
    if (!spoon) return;
    spoon->transform().SetParent(nullptr, true);
    auto* body = spoon->AddComponent<engine::Rigidbody>();
    body->mass(0.05f);
    body->AddForce(Draw(kSpoonForce));
    body->AddTorque(Draw(kSpoonSpin));
}
