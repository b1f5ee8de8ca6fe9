/*
 * Sets up the opening screen: one object carries both the sign-in script and the scene manager,
 * and a canvas shows the title over a dark backdrop. The text line below the title starts empty
 * and is tagged with the script's own constant, since no pointer to it is passed.
 */
#include "scenes/StartUpScene.h"

#include "data/PlayGames_Script.h"
#include "data/Scene_Manager.h"
#include "scenes/SceneKit.h"

using engine::Color;

void StartUpScene::Build(engine::Scene&) {
    engine::GameObject* startUp = SceneKit::Object("PlayGames");
    startUp->AddComponent<PlayGames_Script>();
    startUp->AddComponent<Scene_Manager>();

    engine::Canvas* canvas = SceneKit::ScreenCanvas("Start Canvas");
    SceneKit::Backdrop(canvas->transform(), Color{0.05f, 0.06f, 0.07f, 1.0f});
    SceneKit::Label(canvas->transform(), "Title", "GRAVENMOOR", {{0.5f, 0.6f}, {0.0f, 0.0f}, {1200.0f, 160.0f}}, 120);
    engine::Text* debug =
        SceneKit::Label(canvas->transform(), "DebugText", "", {{0.5f, 0.4f}, {0.0f, 0.0f}, {1200.0f, 60.0f}}, 36);
    debug->gameObject().tag(PlayGames_Script::kDebugTextTag);
}
