#pragma once

namespace engine {
class GameObject;
}

// One radar blip: a small red disc on the blip layer, which only the radar camera sees. A spawner
// makes one per zombie and hands it the zombie (RadarPoint_Script::MakeRadarPointTarget).
class RadarBlipPrefab {
public:
    static constexpr const char* kName = "RadarPoint";

    static void Register();

private:
    static engine::GameObject* Build();
};
