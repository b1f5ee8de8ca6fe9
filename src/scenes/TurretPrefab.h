#pragma once

namespace engine {
class GameObject;
}

// The turret: a dark squat base named "Turret" (so blasts push it) with a turning head and a
// yellow barrel; the head's sight sphere sees zombies up to 12 units away.
class TurretPrefab {
public:
    static constexpr const char* kName = "Turret";
    static constexpr float kSightRadius = 12.0f;
    static constexpr float kMass = 60.0f;
    static void Register();
    static engine::GameObject* Build();
};
