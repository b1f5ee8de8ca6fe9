#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine
class Zombie_Manager_Script;

// What the grenade, the C4 and the rocket do to what lies around them: every collider inside
// the sphere with a body of its own is treated on its own, so a zombie takes the damage once
// for each of its body parts there until it is down.
class BlastRules {
public:
    // Upward shift of the push on bodies and on a ragdoll's hips.
    static constexpr float kUpward = 3.0f;
    static constexpr float kHipUpward = 10.0f;

    struct Blast {
        engine::Vector3 position;
        float radius = 0.0f;
        float strength = 0.0f;     // push on props and on the struck part
        float hipStrength = 0.0f;  // push on a ragdoll walker's hips
        int damage = 0;
        // A rocket also stops an attract-point walker's stride and hurts it by its own damage.
        bool rocket = false;
    };

    static void Apply(const Blast& blast);

    // The colliders inside the sphere, in the order the engine gives them; the list is kept
    // between blasts so a blast allocates nothing once warm.
    static const std::vector<engine::Handle<engine::Collider>>& Overlap(engine::Vector3 position, float radius);
    // A placed chest or turret, which blasts push around.
    static bool IsPushedProp(const engine::GameObject& object);
    // The zombie above this part, when it is still standing; null otherwise.
    static Zombie_Manager_Script* StandingZombie(const engine::GameObject& part);
    static void Push(engine::Rigidbody* body, float strength, engine::Vector3 position, float radius, float upward);

private:
    static void Strike(const Blast& blast, engine::GameObject& part, engine::Rigidbody& body);
    static inline std::vector<engine::Handle<engine::Collider>> found_;
};
