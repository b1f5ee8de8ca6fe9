#include "scenes/GameScenes.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

void GameScenes::RegisterAll() {
    engine::SceneManager::RegisterScene(FirstSceneName(), [](engine::Scene&) {});
}

const char* GameScenes::FirstSceneName() { return "_Scene00"; }
