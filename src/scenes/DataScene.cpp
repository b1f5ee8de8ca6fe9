/*
 * Builds the loading screen: one object holds both the start-data loader and the scene manager,
 * and a canvas shows a message over a dark backdrop.
 */
#include "scenes/DataScene.h"

#include "data/LoadStartData.h"
#include "data/Scene_Manager.h"
#include "scenes/SceneKit.h"

using engine::Color;

void DataScene::Build(engine::Scene&) {
    engine::GameObject* loader = SceneKit::Object("LoadStartData");
    loader->AddComponent<LoadStartData>();
    loader->AddComponent<Scene_Manager>();

    engine::Canvas* canvas = SceneKit::ScreenCanvas("Data Canvas");
    // Added before the label, so the text is drawn over it.
    SceneKit::Backdrop(canvas->transform(), Color{0.05f, 0.06f, 0.07f, 1.0f});
    SceneKit::Label(canvas->transform(), "Loading", "Loading your progress...",
                    {{0.5f, 0.5f}, {0.0f, 0.0f}, {1200.0f, 80.0f}}, 48);
}
