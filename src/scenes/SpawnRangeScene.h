#pragma once

namespace engine {
class Scene;
}

// Development: the three modes' spawners side by side around the player on one open field, the
// missions' ahead behind its intro, Lazy Mode's to the left, HardCore's to the right (--scene).
class SpawnRangeScene {
public:
    static constexpr float kRowDistance = 18.0f;
    static constexpr int kPointsPerRow = 12;

    static void Build(engine::Scene&);
};
