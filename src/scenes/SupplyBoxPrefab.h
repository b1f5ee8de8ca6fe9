#pragma once

namespace engine {
class GameObject;
}

// The supply box a zombie drops: an olive crate held floating by a spring, with a yellow target
// that faces the player; shot, it drops and shows the ammunition it holds.
class SupplyBoxPrefab {
public:
    static constexpr const char* kName = "SupplyBox";
    static constexpr float kMass = 5.0f;
    static void Register();
    static engine::GameObject* Build();
};
