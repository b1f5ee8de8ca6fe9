#pragma once

namespace engine {
class GameObject;
}

// The C4 charge: a flat clay-coloured brick with a red light, lying where it lands.
class C4ChargePrefab {
public:
    static constexpr const char* kName = "C4Charge";
    static constexpr float kMass = 1.0f;
    static void Register();
    static engine::GameObject* Build();
};
