#pragma once

namespace engine {
class Scene;
}

// The first scene the game opens: sign-in, then on to the data scene.
class StartUpScene {
public:
    static constexpr const char* kName = "_Scene00";
    static void Build(engine::Scene& scene);
};
