#pragma once

#include "data/SceneNames.h"

namespace engine {
class Scene;
}

// The data scene: waits for the player record, then opens the menu.
class DataScene {
public:
    static constexpr const char* kName = SceneNames::kData;
    static void Build(engine::Scene& scene);
};
