#pragma once

namespace engine {
class Scene;
}

// The data scene: waits for the player record, then opens the menu.
class DataScene {
public:
    static constexpr const char* kName = "_Scene01";
    static void Build(engine::Scene& scene);
};
