#pragma once

#include <functional>
#include <memory>
#include <string>

#include "combat/DisplayPlayerHealth.h"
#include "combat/GameObjectPool_Instantiator.h"
#include "combat/PlayerWeaponManger_Script.h"
#include "combat/ThePlayerGameObject.h"
#include "combat/WeaponChange_Script.h"
#include "data/DataFixture.h"
#include "platform/EngineSetup.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "world/DisplayScore_SinglePlayer.h"
#include "world/ScoringManager.h"

// A fresh runtime and every class-wide state as a fresh process has it; a test builds its scene
// in a builder and loads it under a scene name of the game.
class CombatFixture : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        ResetCombat();
        runtime = std::make_unique<engine::Runtime>();
        engine::InstallSubsystems(*runtime, engine::EngineConfig{});
    }
    void TearDown() override {
        runtime.reset();
        ResetCombat();
        DataFixture::TearDown();
    }

    static void ResetCombat() {
        ScoringManager::ResetStaticState();
        WeaponChange_Script::ResetStaticState();
        PlayerWeaponManger_Script::ResetStaticState();
        ThePlayerGameObject::ResetStaticState();
        DisplayPlayerHealth::ResetStaticState();
        DisplayScore_SinglePlayer::ResetStaticState();
        GameObjectPool_Instantiator::ResetStaticState();
    }

    // Builds the scene under that name (the game's scene names select the modes) and loads it. The
    // builder stays registered after the test: only this program's tests load these names, each
    // registering its own builder first.
    void Load(const std::string& sceneName, std::function<void()> build) {
        engine::SceneManager::RegisterScene(sceneName, [build](engine::Scene&) { build(); });
        ASSERT_TRUE(runtime->LoadSceneNow(sceneName));
    }
    void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) runtime->RunFrame(seconds);
    }
    // One-shots started so far whose clip has that name.
    static int Played(const std::string& clipName) {
        int count = 0;
        for (const engine::AudioVoice& voice : engine::AudioSystem::Current()->voices())
            if (voice.clip && voice.clip->name() == clipName) ++count;
        return count;
    }

    std::unique_ptr<engine::Runtime> runtime;
};
