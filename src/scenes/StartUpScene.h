#pragma once

#include "data/SceneNames.h"

namespace engine {
class Scene;
}

// The first scene the game opens: sign-in, then on to the data scene.
class StartUpScene {
public:
    static constexpr const char* kName = SceneNames::kStartUp;
    static void Build(engine::Scene& scene);
};
