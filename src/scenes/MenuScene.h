#pragma once

#include "data/SceneNames.h"

namespace engine {
class Scene;
}

// The menu scene.
class MenuScene {
public:
    static constexpr const char* kName = SceneNames::kMenu;
    static void Build(engine::Scene& scene);
    // The templates the menu's objects copy.
    static void RegisterPrefabs();
};
