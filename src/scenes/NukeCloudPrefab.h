#pragma once

namespace engine {
class GameObject;
}

// The nuke's cloud: an orange and grey mushroom that rises over the field when the nuke fires.
class NukeCloudPrefab {
public:
    static constexpr const char* kName = "NukeCloud";
    static constexpr float kRiseRate = 0.6f;
    static constexpr float kHeight = 55.0f;
    static void Register();
    static engine::GameObject* Build();
};
