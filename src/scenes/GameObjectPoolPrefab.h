#pragma once

namespace engine {
class GameObject;
}

// The scene's bullet and hole pool (tag "GameObjectPool"), for every scene where anything fires:
// the player's bullets, the shooter zombies' bullets, the portal's bullets and the holes.
class GameObjectPoolPrefab {
public:
    static constexpr const char* kName = "GameObjectPool";
    static constexpr int kHoleAmount = 20;

    // Registers the pool with the bullet and hole it copies.
    static void Register();

private:
    static engine::GameObject* Build();
};
