#pragma once

namespace engine {
class GameObject;
}

// The supply-smoke marker: a purple can that puffs purple smoke for 20 s where it lands.
class SupplySmokePrefab {
public:
    static constexpr const char* kName = "SupplySmoke";
    static constexpr float kSmokeSeconds = 20.0f;
    static void Register();
    static engine::GameObject* Build();
};
