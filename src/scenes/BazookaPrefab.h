#pragma once

namespace engine {
class GameObject;
}

// The bazooka: an olive tube on the shoulder and the rocket it sends, a grey body with a red
// nose and a flame at its tail.
class BazookaPrefab {
public:
    static constexpr const char* kLauncher = "Bazooka";
    static constexpr const char* kRocket = "Rocket";
    // Impulse of the launch: the rocket leaves at about 40 units a second.
    static constexpr float kPropelForce = 40.0f;
    // Push of the rocket's blast on bodies.
    static constexpr float kBlastPush = 4000.0f;
    static void Register();
    static engine::GameObject* BuildLauncher();
    static engine::GameObject* BuildRocket();
};
