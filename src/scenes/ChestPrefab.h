#pragma once

namespace engine {
class GameObject;
}

// A wooden chest standing in the field: blasts throw it about and zombies can break it.
class ChestPrefab {
public:
    static constexpr const char* kName = "Chest";
    static constexpr int kHealth = 300;
    static void Register();
    static engine::GameObject* Build();
};
