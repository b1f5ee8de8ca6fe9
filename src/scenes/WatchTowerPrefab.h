#pragma once

namespace engine {
class GameObject;
}

// The watch tower: four grey-blue legs under a platform 4 units up; stepping into its foot puts
// the player on top.
class WatchTowerPrefab {
public:
    static constexpr const char* kName = "WatchTower";
    static constexpr float kDeckHeight = 4.0f;
    static void Register();
    static engine::GameObject* Build();
};
