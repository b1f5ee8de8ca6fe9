/*
 * Builds a view of one generated field: the scene manager, then light, fog and a fixed camera, and
 * last the missions' level generator.
 */
#include "scenes/FieldRangeScene.h"

#include "data/Scene_Manager.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "scenes/LevelGeneratorPrefabs.h"
#include "scenes/SceneKit.h"

namespace {

const engine::Color kHaze{0.62f, 0.64f, 0.66f, 1.0f};

void LightAndFog() {
    // Render settings are static and shared between scenes, so they are reset before this scene
    // sets its own; a reset further down would wipe the fog.
    engine::RenderSettings::Reset();
    engine::GameObject* sun = SceneKit::Object("Sun");
    sun->transform().rotation(engine::Quaternion::Euler(42.0f, 35.0f, 0.0f));
    sun->AddComponent<engine::Light>()->intensity(1.15f);
    engine::RenderSettings::fog(true);
    engine::RenderSettings::fogColor(kHaze);
    engine::RenderSettings::fogMode(engine::FogMode::Linear);
    // Linear fog thickens evenly from 45 to 190, so something 117.5 away is half haze.
    engine::RenderSettings::fogStartDistance(45.0f);
    engine::RenderSettings::fogEndDistance(190.0f);
}

void View() {
    engine::GameObject* eye = SceneKit::Object("Camera");
    eye->transform().position({0.0f, FieldRangeScene::kViewHeight, FieldRangeScene::kViewZ});
    eye->transform().rotation(engine::Quaternion::Euler(FieldRangeScene::kViewPitch, 0.0f, 0.0f));
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->clearFlags(engine::CameraClearFlags::Skybox);
    // The far plane lies well past the fog's end at 190, so geometry is fully hazed before it is
    // cut off.
    camera->farClipPlane(400.0f);
}

}  // namespace

void FieldRangeScene::Build(engine::Scene&) {
    SceneKit::Object("Scene_Manager")->AddComponent<Scene_Manager>();
    LightAndFog();
    View();
    LevelGeneratorPrefabs::AddSinglePlayer();
}
