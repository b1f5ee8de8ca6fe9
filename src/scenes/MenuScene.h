#pragma once

namespace engine {
class Scene;
}

// The menu scene.
class MenuScene {
public:
    static constexpr const char* kName = "_Scene02";
    static void Build(engine::Scene& scene);
};
