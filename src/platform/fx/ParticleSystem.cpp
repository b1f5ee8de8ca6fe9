#include "platform/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/fx/FxSystem.h"
#include "platform/fx/ParticleCollisionProbe.h"
#include "platform/math/Mathf.h"

namespace engine {

namespace {

constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};

struct Struck {
    Handle<GameObject> object;
};

}  // namespace

void ParticleSystem::EmissionModule::SetBurst(int index, ParticleBurst burst) {
    if (index < 0) return;
    if (index >= burstCount()) bursts.resize(static_cast<std::size_t>(index) + 1);
    bursts[static_cast<std::size_t>(index)] = burst;
}

ParticleBurst ParticleSystem::EmissionModule::GetBurst(int index) const {
    return index >= 0 && index < burstCount() ? bursts[static_cast<std::size_t>(index)] : ParticleBurst{};
}

void ParticleSystem::ForEachInTree(bool withChildren, void (ParticleSystem::*action)()) {
    if (!withChildren) {
        (this->*action)();
        return;
    }
    std::vector<ParticleSystem*> all;
    gameObject().GetComponentsInChildren<ParticleSystem>(all, true);
    for (ParticleSystem* p : all) (p->*action)();
}

void ParticleSystem::Play(bool withChildren) { ForEachInTree(withChildren, &ParticleSystem::StartPlaying); }

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEachInTree(withChildren, &ParticleSystem::StopEmitting);
    if (clear) Clear(withChildren);
}

void ParticleSystem::Clear(bool withChildren) { ForEachInTree(withChildren, &ParticleSystem::ClearParticles); }

void ParticleSystem::StartPlaying() {
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    rateCarry_ = 0.0f;
    burstDone_.assign(emission.bursts.size(), false);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

float ParticleSystem::Random01() {
    // Its own generator, so that effects never move the game's random numbers.
    if (seed_ == 0) seed_ = 0x9E3779B9u ^ static_cast<std::uint32_t>(GetInstanceID() * 2654435761u);
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return static_cast<float>(seed_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

void ParticleSystem::Spawn() {
    if (particleCount() >= main.maxParticles) return;
    // A direction inside the cone about +Z, and a start inside the radius.
    float spread = shape.enabled ? shape.angle * Mathf::Deg2Rad : 0.0f;
    float tilt = spread * std::sqrt(Random01());
    float turn = Random01() * 2.0f * Mathf::PI;
    Vector3 local{std::sin(tilt) * std::cos(turn), std::sin(tilt) * std::sin(turn), std::cos(tilt)};
    Vector3 offset;
    if (shape.enabled && shape.radius > 0.0f)
        offset = Vector3{Random01() - 0.5f, Random01() - 0.5f, Random01() - 0.5f} * (2.0f * shape.radius);
    Particle p;
    if (main.simulationSpace == ParticleSimulationSpace::World) {
        p.position = transform().position() + transform().TransformDirection(offset);
        p.velocity = transform().TransformDirection(local) * main.startSpeed;
    } else {
        p.position = offset;
        p.velocity = local * main.startSpeed;
    }
    p.remainingLifetime = p.startLifetime = main.startLifetime;
    p.size = main.startSize;
    p.color = main.startColor;
    particles_.push_back(p);
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return main.simulationSpace == ParticleSimulationSpace::World ? particle.position : transform().TransformPoint(particle.position);
}

void ParticleSystem::Emitting(float deltaTime) {
    if (burstDone_.size() != emission.bursts.size()) burstDone_.resize(emission.bursts.size(), false);
    float duration = main.duration > 0.0f ? main.duration : 0.0001f;
    time_ += deltaTime;
    for (;;) {
        float cycleTime = std::min(time_, duration);
        for (std::size_t i = 0; i < emission.bursts.size(); ++i) {
            if (!burstDone_[i] && emission.bursts[i].time <= cycleTime) {
                burstDone_[i] = true;
                if (emission.enabled) Emit(emission.bursts[i].count);
            }
        }
        if (time_ < duration) break;
        if (!main.loop) {
            emitting_ = false;
            time_ = duration;
            break;
        }
        time_ -= duration;
        burstDone_.assign(emission.bursts.size(), false);
    }
    if (!emission.enabled || emission.rateOverTime <= 0.0f) return;
    rateCarry_ += emission.rateOverTime * deltaTime;
    int whole = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(whole);
    Emit(whole);
}

void ParticleSystem::Step(float deltaTime, ParticleCollisionProbe* probe) {
    if (playing_ && emitting_) Emitting(deltaTime);
    bool world = main.simulationSpace == ParticleSimulationSpace::World;
    Vector3 gravity = kGravity * main.gravityModifier;
    if (!world) gravity = transform().InverseTransformDirection(gravity);
    std::vector<Struck> struck;
    for (Particle& p : particles_) {
        p.velocity += gravity * deltaTime;
        Vector3 next = p.position + p.velocity * deltaTime;
        ParticleHit hit;
        if (collision.enabled && probe != nullptr && deltaTime > 0.0f &&
            probe->SegmentHit(world ? p.position : transform().TransformPoint(p.position),
                              world ? next : transform().TransformPoint(next), collision.collidesWith, hit) &&
            hit.object != nullptr) {
            // One call per struck object per step, however many particles hit it.
            if (std::none_of(struck.begin(), struck.end(), [&](const Struck& s) { return s.object.get() == hit.object; }))
                struck.push_back({Handle<GameObject>(hit.object)});
            p.remainingLifetime = 0.0f;
            continue;
        }
        p.position = next;
        p.remainingLifetime -= deltaTime;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
    if (struck.empty()) return;
    std::vector<Behaviour*> receivers;
    gameObject().GetComponents<Behaviour>(receivers);
    for (const Struck& s : struck) {
        for (Behaviour* b : receivers) {
            GameObject* other = s.object.get();
            if (other != nullptr && b->alive() && b->isActiveAndEnabled()) b->OnParticleCollision(*other);
        }
    }
}

void ParticleSystem::OnEnable() {
    if (FxSystem* fx = FxSystem::Current()) fx->Register(this);
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    if (FxSystem* fx = FxSystem::Current()) fx->Unregister(this);
    playing_ = emitting_ = false;
    particles_.clear();
}

}  // namespace engine
