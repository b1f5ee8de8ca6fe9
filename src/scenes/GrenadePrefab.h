#pragma once

namespace engine {
class GameObject;
}

// The hand grenade: a dark green ball with a bright spoon that flies off before the blast.
class GrenadePrefab {
public:
    static constexpr const char* kName = "Grenade";
    static constexpr float kMass = 0.6f;
    static void Register();
    static engine::GameObject* Build();
};
