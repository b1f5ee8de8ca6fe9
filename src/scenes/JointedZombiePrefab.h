#pragma once

namespace engine {
class GameObject;
}

// A stand-in zombie until the ragdoll walker exists: a hips body with the body collider and a
// jointed head with the head collider, the head held up by a constant force, a helmet and a vest
// (off until a spawner puts them on), a ragdoll walker and the manager on the root.
class JointedZombiePrefab {
public:
    static constexpr const char* kName = "JointedZombie";
    static constexpr const char* kHelmetTag = "ZHelmet";
    static constexpr const char* kVestTag = "ZVest";
    static constexpr float kHipsHeight = 1.0f;
    static constexpr float kHeadHeight = 1.8f;

    static void Register();
    static engine::GameObject* Build();
};
