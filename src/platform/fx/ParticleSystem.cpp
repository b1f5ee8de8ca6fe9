/*
 * Simulates particles one Step at a time. Step emits what the cycle owes (Emitting, Emit, Spawn),
 * applies gravity, gathers nearby colliders, moves or strikes each particle, erases the dead and
 * last tells the behaviours what was struck; later parts rely on the velocities and lists left by
 * earlier ones. Particles stay in simulation space, and ToWorld converts them for the collision
 * probe and for callers. The system is registered with FxSystem from OnEnable to OnDisable.
 */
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

}  // namespace

void ParticleSystem::EmissionModule::SetBurst(int index, ParticleBurst burst) {
    if (index < 0) return;
    if (index >= burstCount()) bursts.resize(static_cast<std::size_t>(index) + 1);
    bursts[static_cast<std::size_t>(index)] = burst;
}

ParticleBurst ParticleSystem::EmissionModule::GetBurst(int index) const {
    // The default burst has a count of 1, so a caller can't tell a missing index by an empty
    // burst; burstCount() gives the limit.
    return index >= 0 && index < burstCount() ? bursts[static_cast<std::size_t>(index)] : ParticleBurst{};
}

namespace {
// Every particle system of the object and below it, inactive ones too, parents first; walked in
// place, so a muzzle flash played at every shot gathers nothing.
void VisitTree(const GameObject& object, void (ParticleSystem::*action)()) {
    for (const auto& component : object.components()) {
        if (!component->alive()) continue;
        if (auto* particles = dynamic_cast<ParticleSystem*>(component.get())) (particles->*action)();
    }
    for (int i = 0; i < object.childCount(); ++i) VisitTree(*object.child(i), action);
}
}  // namespace

// With children, this system is reached through the walk itself, along with any other particle
// system on the same object.
void ParticleSystem::ForEachInTree(bool withChildren, void (ParticleSystem::*action)()) {
    if (!withChildren) {
        (this->*action)();
        return;
    }
    VisitTree(gameObject(), action);
}

void ParticleSystem::Play(bool withChildren) { ForEachInTree(withChildren, &ParticleSystem::StartPlaying); }

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEachInTree(withChildren, &ParticleSystem::StopEmitting);
    if (clear) Clear(withChildren);
}

void ParticleSystem::Clear(bool withChildren) { ForEachInTree(withChildren, &ParticleSystem::ClearParticles); }

// Restarts the cycle and makes every burst due again, even when already playing. Live particles
// are left alone.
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
    // Xorshift never takes a nonzero state to zero, so a seeded generator is not seeded again. The
    // low 24 bits fit a float exactly, and the result can be both 0 and 1.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return static_cast<float>(seed_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

void ParticleSystem::Spawn() {
    // Particles over the limit are dropped, not owed: with 990 live and a limit of 1000, a burst
    // of 30 adds 10.
    if (particleCount() >= main.maxParticles) return;
    // A direction inside the cone about +Z, and a start inside the radius.
    float spread = shape.enabled ? shape.angle * Mathf::Deg2Rad : 0.0f;
    // The square root spreads directions over the cone instead of bunching them at the axis: at 25
    // degrees, a draw of 0.25 tilts by 12.5, so a quarter of the particles fill the inner half of
    // the angle.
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

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const { return ToWorld(particle.position); }

void ParticleSystem::Emitting(float deltaTime) {
    // Bursts may be added or removed during play; the flags follow, and those already set keep
    // their place.
    if (burstDone_.size() != emission.bursts.size()) burstDone_.resize(emission.bursts.size(), false);
    // A zero duration would keep the loop below from ever ending, as nothing would be taken off
    // time_.
    float duration = main.duration > 0.0f ? main.duration : 0.0001f;
    time_ += deltaTime;
    for (;;) {
        // Capping at the cycle's end lets a long step finish this cycle's bursts before the next
        // begins. With a duration of 5, going from 4.9 to 5.1 fires what is due up to 5, then
        // wraps to 0.1 and fires what is due by then.
        float cycleTime = std::min(time_, duration);
        for (std::size_t i = 0; i < emission.bursts.size(); ++i) {
            if (!burstDone_[i] && emission.bursts[i].time <= cycleTime) {
                // Marked even while emission is disabled, so enabling it later in the cycle does
                // not release bursts already passed.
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
    // Fractions carry over between steps: at 10 a second and steps of 0.016, the seventh step
    // reaches 1.12, emits one and keeps 0.12.
    rateCarry_ += emission.rateOverTime * deltaTime;
    int whole = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(whole);
    Emit(whole);
}

void ParticleSystem::Step(float deltaTime, ParticleCollisionProbe* probe) {
    if (playing_ && emitting_) Emitting(deltaTime);
    bool world = main.simulationSpace == ParticleSimulationSpace::World;
    Vector3 gravity = kGravity * main.gravityModifier;
    // Local particles move in the object's axes, so gravity is turned into them to keep pointing
    // down in the world.
    if (!world) gravity = transform().InverseTransformDirection(gravity);
    // Must come before GatherShapes, which predicts each path from the same velocity that moves
    // the particle below.
    for (Particle& p : particles_) p.velocity += gravity * deltaTime;
    bool colliding = collision.enabled && probe != nullptr && deltaTime > 0.0f && !particles_.empty();
    if (colliding) GatherShapes(deltaTime, *probe);
    struck_.clear();
    for (Particle& p : particles_) {
        Vector3 next = p.position + p.velocity * deltaTime;
        ParticleHit hit;
        if (colliding && probe->SegmentHit(ToWorld(p.position), ToWorld(next), hit) && hit.object != nullptr) {
            // One call per struck object per step, however many particles hit it.
            if (std::none_of(struck_.begin(), struck_.end(), [&](const Handle<GameObject>& s) { return s.get() == hit.object; }))
                struck_.emplace_back(hit.object);
            // A particle that strikes something stays where it was and is removed by the erase
            // below.
            p.remainingLifetime = 0.0f;
            continue;
        }
        p.position = next;
        p.remainingLifetime -= deltaTime;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    // Reached when a cycle that doesn't loop has ended: the system counts as playing until its
    // last particle is gone. Stop clears both flags at once instead.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
    // Done last, when nothing is walking particles_ any more, so a behaviour may emit or clear
    // particles from its callback.
    if (!struck_.empty()) TellStruck();
}

Vector3 ParticleSystem::ToWorld(Vector3 point) const {
    return main.simulationSpace == ParticleSimulationSpace::World ? point : transform().TransformPoint(point);
}

// The box around every particle's path this step: one query for the whole system.
void ParticleSystem::GatherShapes(float deltaTime, ParticleCollisionProbe& probe) {
    Vector3 low = ToWorld(particles_.front().position);
    Vector3 high = low;
    for (const Particle& p : particles_) {
        // A straight path lies within the box of its two ends, so these are enough.
        for (Vector3 end : {ToWorld(p.position), ToWorld(p.position + p.velocity * deltaTime)}) {
            low = Vector3::Min(low, end);
            high = Vector3::Max(high, end);
        }
    }
    probe.Gather(low, high, collision.collidesWith);
}

void ParticleSystem::TellStruck() {
    receivers_.clear();
    gameObject().GetComponents<Behaviour>(receivers_);
    for (const Handle<GameObject>& s : struck_) {
        for (Behaviour* b : receivers_) {
            // Looked up again for each behaviour, as an earlier callback may have destroyed the
            // struck object or disabled the next receiver.
            GameObject* other = s.get();
            if (other != nullptr && b->alive() && b->isActiveAndEnabled()) b->OnParticleCollision(*other);
        }
    }
    struck_.clear();
}

void ParticleSystem::OnEnable() {
    if (FxSystem* fx = FxSystem::Current()) fx->Register(this);
    // Itself alone: child systems go by their own playOnAwake when they are enabled.
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    if (FxSystem* fx = FxSystem::Current()) fx->Unregister(this);
    playing_ = emitting_ = false;
    particles_.clear();
}

}  // namespace engine
