#pragma once

namespace engine {
class GameObject;
}

// The barricade: a wall of brown planks with pale spikes that bite the zombies running into it.
class BarricadePrefab {
public:
    static constexpr const char* kName = "Barricade";
    static void Register();
    static engine::GameObject* Build();
};
