/*
 * Loads a registered scene from a fixed random seed and steps it at 30 frames a second, so that
 * whole fights can be played inside a test. SetUp clears the static state before it registers the
 * scenes and picks the weapon, and TearDown clears it again, because statics outlive the runtime
 * of one test. Tests call LoadFight first and PlayFor after it.
 */
#pragma once

#include <memory>
#include <string>

#include "FightTestScene.h"
#include "combat/ThePlayerGameObject.h"
#include "data/Player_Data.h"
#include "data/Scene_Manager.h"
#include "platform/core/Random.h"
#include "platform/services/GameServices.h"
#include "platform/services/ScriptedGameServicesClient.h"
#include "scenes/GameScenes.h"
#include "world/DisplayScore_LazyMode.h"
#include "world/WorldFixture.h"

// Every scene of the game registered, the class-wide state fresh, a weapon in the loadout; the
// fight scenes are loaded as the menu loads them, under their mode's name.
class FightSceneFixture : public WorldFixture {
protected:
    static constexpr int kM4 = 4;

    void SetUp() override {
        WorldFixture::SetUp();
        engine::GameServices::Install(std::make_unique<engine::ScriptedGameServicesClient>());
        FightTestScene::ResetStaticState();
        DisplayScore_LazyMode::ResetStaticState();
        GameScenes::RegisterAll();
        Player_Data::_equipPrimaryWeaponDefault = kM4;
    }
    void TearDown() override {
        WorldFixture::TearDown();
        FightTestScene::ResetStaticState();
        DisplayScore_LazyMode::ResetStaticState();
        engine::GameServices::Install(nullptr);
    }

    void LoadFight(const std::string& scene, std::uint32_t seed = 1) {
        // Seeded before the load, so the draws made while the scene is being built follow the seed
        // too.
        engine::Random::InitState(seed);
        Scene_Manager::activeSceneName = scene;
        ASSERT_TRUE(runtime->LoadSceneNow(scene));
    }
    // The product is cut to whole frames: 0.1 seconds plays 3 frames and 0.5 plays 15.
    void PlayFor(float seconds) { Frames(static_cast<int>(seconds * 30.0f), 1.0 / 30.0); }
    std::string Active() const { return engine::SceneManager::activeSceneName(); }
    static engine::Vector3 PlayerAt() {
        ThePlayerGameObject* player = ThePlayerGameObject::Instance.get();
        return player != nullptr ? player->transform().position() : engine::Vector3{};
    }
};
