#pragma once

namespace engine {
class Scene;
}

// HardCore (_Scene05): the field whose free tiles are the spawn positions, the spawner with its
// radar blips and survival clock, and the end panel of a death.
class HardCoreScene {
public:
    static void Build(engine::Scene&);
};
