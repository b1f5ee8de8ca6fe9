/*
 * Loads the registered scenes and instantiates the registered prefabs one after the other,
 * expecting no errors to be collected on the way. Animation events are checked apart from that, by
 * walking the objects of the loaded scene and asking each animated one whether it offers the
 * method an event names.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FightTestScene.h"
#include "data/DataFixture.h"
#include "data/SceneNames.h"
#include "platform/EngineSetup.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneRegistry.h"
#include "platform/services/GameServices.h"
#include "platform/services/ScriptedGameServicesClient.h"
#include "scenes/GameScenes.h"

namespace {

// Builds every scene and every prefab of the game and checks each name bound for a call by
// name: button bindings (an error when they are made) and animation events (a receiver on
// the animated object).
class BindingsTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // Installed before the runtime is made and removed after it is gone, so the services are
        // there for the runtime's whole life.
        engine::GameServices::Install(std::make_unique<engine::ScriptedGameServicesClient>());
        runtime = std::make_unique<engine::Runtime>();
        engine::InstallSubsystems(*runtime, engine::EngineConfig{});
        GameScenes::RegisterAll();
        FightTestScene::Register();
    }
    void TearDown() override {
        runtime.reset();
        engine::GameServices::Install(nullptr);
        DataFixture::TearDown();
    }

    // The animation events of every object of the scene that no behaviour there receives.
    std::vector<std::string> UnreceivedEvents() const {
        std::vector<std::string> missing;
        for (const auto& object : runtime->scene().objects()) {
            auto* animator = object->GetComponent<engine::Animator>();
            if (animator == nullptr || !animator->runtimeAnimatorController()) continue;
            for (const engine::AnimatorState& state : animator->runtimeAnimatorController()->states()) {
                if (!state.clip) continue;
                // An event Refill in state Reload of an object Gun is reported as "Gun Reload:
                // Refill". An event that two states share is listed once for each.
                for (const engine::AnimationEvent& event : state.clip->events)
                    if (!object->OffersMethod(event.functionName))
                        missing.push_back(object->name() + " " + state.name + ": " + event.functionName);
            }
        }
        return missing;
    }

    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(BindingsTest, EverySceneBindsOnlyNamesItsBehavioursOffer) {
    std::vector<std::string> scenes = engine::SceneRegistry::Names();
    // With an empty registry the loop below would check nothing and still pass.
    ASSERT_FALSE(scenes.empty());
    for (const std::string& name : scenes) {
        SCOPED_TRACE(name);
        // Errors pile up over loads, so they are cleared to keep each one under the scene that
        // caused it.
        errors.clear();
        ASSERT_TRUE(runtime->LoadSceneNow(name));
        EXPECT_EQ(errors, std::vector<std::string>{});
        EXPECT_EQ(UnreceivedEvents(), std::vector<std::string>{});
    }
}

// The loop over all scenes sees only what is registered, and would not notice if the end range
// dropped out of the registry.
TEST_F(BindingsTest, TheEndRangeIsAmongTheScenesChecked) {
    const std::vector<std::string> scenes = engine::SceneRegistry::Names();
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), SceneNames::kEndRange), scenes.end());
}

TEST_F(BindingsTest, EveryPrefabBindsOnlyNamesItsBehavioursOffer) {
    // The prefabs need a scene to be put into. Errors from this load are not judged here, as the
    // loop clears them.
    ASSERT_TRUE(runtime->LoadSceneNow(GameScenes::FirstSceneName()));
    for (const std::string& name : engine::Prefab::Names()) {
        SCOPED_TRACE(name);
        errors.clear();
        EXPECT_NE(engine::Instantiate(engine::Prefab(name)), nullptr);
        EXPECT_EQ(errors, std::vector<std::string>{});
    }
    // One walk after the loop covers the instances gathered in the scene, together with the
    // scene's own objects.
    EXPECT_EQ(UnreceivedEvents(), std::vector<std::string>{});
}

}  // namespace
