#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/fx/Particle.h"
#include "platform/math/Color.h"

namespace engine {

class Behaviour;
class GameObject;
class ParticleCollisionProbe;

enum class ParticleSimulationSpace { Local, World };

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle
    int count = 1;
};

// Particles thrown from the object along its forward axis in a cone. Its state is what the
// renderer draws: particles() (positions in its simulation space; WorldPosition converts).
// Stepped by the effects subsystem after LateUpdate, by game time.
class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::white();
        float gravityModifier = 0.0f;
        int maxParticles = 1000;
        bool playOnAwake = true;
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
        std::vector<ParticleBurst> bursts;
        int burstCount() const { return static_cast<int>(bursts.size()); }
        // Sets (or adds, at the end) the burst at that index.
        void SetBurst(int index, ParticleBurst burst);
        ParticleBurst GetBurst(int index) const;
    };
    struct ShapeModule {
        bool enabled = true;
        float angle = 25.0f;  // half-angle of the cone, degrees
        float radius = 0.0f;  // spread of the starting points
    };
    struct CollisionModule {
        bool enabled = false;
        int collidesWith = ~0;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    CollisionModule collision;

    // Starts emitting from the beginning of a cycle (children too, when asked).
    void Play(bool withChildren = true);
    // Stops emitting; live particles play out unless clear is set.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Throws count particles at once, playing or not.
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    Vector3 WorldPosition(const Particle& particle) const;

    // One step of the simulation; each struck object is told once per step, through
    // OnParticleCollision on this object's behaviours.
    void Step(float deltaTime, ParticleCollisionProbe* probe);

    void OnEnable() override;
    void OnDisable() override;

private:
    void ForEachInTree(bool withChildren, void (ParticleSystem::*action)());
    void StartPlaying();
    void StopEmitting() { emitting_ = false; playing_ = false; }
    void ClearParticles() { particles_.clear(); }
    void Spawn();
    float Random01();
    void Emitting(float deltaTime);
    Vector3 ToWorld(Vector3 point) const;
    void GatherShapes(float deltaTime, ParticleCollisionProbe& probe);
    void TellStruck();

    std::vector<Particle> particles_;
    std::vector<bool> burstDone_;
    // Kept between steps, so that a warm step allocates nothing.
    std::vector<Handle<GameObject>> struck_;
    std::vector<Behaviour*> receivers_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    float rateCarry_ = 0.0f;
    std::uint32_t seed_ = 0;
};

}  // namespace engine
