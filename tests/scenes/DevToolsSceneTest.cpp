/*
 * Loads the development scene, drives it with scripted keys and clicks, and reads the outcome from
 * the scene's components and from the game's static data. Start has to come before any key or
 * click, since SetUp only registers the scenes and loads none of this itself. The last case turns
 * the question round and loads the other registered scenes to see that the head-shot key is off in
 * them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "menu/GetRenderTexture.h"
#include "menu/MakeHeadshots_UtilityTesting.h"
#include "menu/ReadSliderValue.h"
#include "menu/SetUvis.h"
#include "platform/core/SceneRegistry.h"
#include "platform/gfx/Mesh.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/render/MeshFilter.h"
#include "platform/services/GameServices.h"
#include "platform/services/ScriptedGameServicesClient.h"
#include "platform/ui/Text.h"
#include "platform/window/Screen.h"
#include "scenes/DevToolsScene.h"
#include "scenes/GameScenes.h"
#include "world/ColorCOordinates_Static_Data.h"
#include "world/WorldFixture.h"

namespace {

using engine::InputEvent;

// The development scene as --scene DevTools starts it, played with scripted keys and clicks on
// a 1280 x 720 screen.
class DevToolsSceneTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // This state is static and outlives a test, so it is reset here and again in TearDown: no
        // cell carries over in either direction.
        ColorCOordinates_Static_Data::ResetStaticState();
        engine::GameServices::Install(std::make_unique<engine::ScriptedGameServicesClient>());
        engine::Screen::SetSize(1280, 720);
        auto scripted = std::make_unique<engine::ScriptedInputBackend>();
        // The plain pointer has to be taken before the move, which leaves the unique_ptr empty.
        // The input system owns the backend from then on, and the test only pushes events through
        // the pointer.
        input = scripted.get();
        runtime->GetSubsystem<engine::InputSystem>()->SetBackend(std::move(scripted));
        GameScenes::RegisterAll();
    }
    void TearDown() override {
        ColorCOordinates_Static_Data::ResetStaticState();
        WorldFixture::TearDown();
        engine::GameServices::Install(nullptr);
    }
    void Start() {
        // The load below goes straight to the runtime and not through Scene_Manager, so the active
        // scene's name is set by hand first.
        Scene_Manager::activeSceneName = SceneNames::kDevTools;
        ASSERT_TRUE(runtime->LoadSceneNow(SceneNames::kDevTools));
        Frames(2);
    }
    // The key goes down in one frame and up in the next, so the scene runs a frame with it held. A
    // press therefore costs two frames.
    void Press(engine::KeyCode key) {
        input->Push(InputEvent::Key(InputEvent::Type::KeyDown, key));
        Frames(1);
        input->Push(InputEvent::Key(InputEvent::Type::KeyUp, key));
        Frames(1);
    }
    // A click at a point of the screen, in pixels from the bottom left.
    void Click(float x, float y) {
        input->Push(InputEvent::Mouse(InputEvent::Type::MouseDown, 0, {x, y}));
        Frames(1);
        input->Push(InputEvent::Mouse(InputEvent::Type::MouseUp, 0, {x, y}));
        Frames(1);
    }

    engine::ScriptedInputBackend* input = nullptr;
};

TEST_F(DevToolsSceneTest, StartsWithEveryToolInPlaceAndNothingAmiss) {
    Start();
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(warnings, std::vector<std::string>{});
    EXPECT_TRUE(engine::FindObjectOfType<MakeHeadshots_UtilityTesting>()->featureEnabled);
    const auto* grabber = engine::FindObjectOfType<GetRenderTexture>();
    ASSERT_NE(grabber, nullptr);
    EXPECT_TRUE(grabber->cam);
    EXPECT_EQ(grabber->OutputPath(), std::string("./") + GetRenderTexture::kFileName);
    EXPECT_EQ(engine::GameObject::Find("Slider Value")->GetComponent<engine::Text>()->text(), "0.23");
}

TEST_F(DevToolsSceneTest, TheCubesCellLeavesEveryOtherCubeAsItWas) {
    Start();
    const auto* cube = engine::FindObjectOfType<SetUvis>();
    ASSERT_NE(cube, nullptr);
    // The cube must have a mesh of its own, because the primitive is shared by every other cube.
    // The loop below then checks that the primitive's u values are still only 0 or 1, as a cell
    // written into it could leave others.
    EXPECT_NE(cube->GetComponent<engine::MeshFilter>()->sharedMesh(), engine::Mesh::Primitive(engine::PrimitiveType::Cube));
    for (const engine::Vector2& uv : engine::Mesh::Primitive(engine::PrimitiveType::Cube)->uv())
        EXPECT_TRUE(uv.x == 0.0f || uv.x == 1.0f) << uv.x;
}

TEST_F(DevToolsSceneTest, LeftAltFellsTheDebugZombieWithAHeadShotAndRaisesTheStreak) {
    Start();
    Press(engine::KeyCode::LeftAlt);
    EXPECT_TRUE(engine::GameObject::Find("Debug Zombie")->GetComponent<Zombie_Manager_Script>()->alreadyDown);
    EXPECT_EQ(Player_Data::TotalHeadShots(), 1);
    // One press counts as one head shot in the player's total and in the streak, although the key
    // was held for a whole frame.
    EXPECT_EQ(ScoringManager::consecutiveHeadshots, 1);
}

TEST_F(DevToolsSceneTest, TheApplyCellButtonGivesTheCubeTheWaitingCellOnce) {
    Start();
    // The button's middle on a 1280 x 720 screen (docs/controls.md).
    Click(1147.0f, 153.0f);
    const auto* cube = engine::FindObjectOfType<SetUvis>();
    EXPECT_EQ(cube->tileXU, 0.0f);
    EXPECT_EQ(cube->tileYV, 0.0f);
    // The cube took column 0, yet xUvi reads 100 after the click: the applied value is not left
    // there for a second click.
    EXPECT_EQ(ColorCOordinates_Static_Data::xUvi, 100);
    EXPECT_EQ(cube->GetComponent<engine::MeshFilter>()->sharedMesh()->uv().front().x, 0.0f);
}

// Only the development scene arms the head-shot key; a scene that ships may carry it, unarmed.
TEST_F(DevToolsSceneTest, NoOtherSceneArmsTheHeadShotKey) {
    for (const std::string& name : engine::SceneRegistry::Names()) {
        if (name == SceneNames::kDevTools) continue;
        SCOPED_TRACE(name);
        ASSERT_TRUE(runtime->LoadSceneNow(name));
        // A scene may hold no key at all, which passes, or several, and then each of them has to
        // be off.
        std::vector<MakeHeadshots_UtilityTesting*> keys;
        for (const auto& object : runtime->scene().objects()) {
            if (auto* key = object->GetComponent<MakeHeadshots_UtilityTesting>()) keys.push_back(key);
        }
        for (const MakeHeadshots_UtilityTesting* key : keys) EXPECT_FALSE(key->featureEnabled);
    }
}

}  // namespace
