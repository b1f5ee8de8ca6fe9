/*
 * Gives the view and control tests a runtime of their own whose input comes from scripts instead
 * of real devices. SetUp clears the static state, creates the runtime and gives its input system a
 * scripted backend; a test then calls Load, pushes touches through Down, Move and Up, and advances
 * time with Frames. The input system owns the scripted devices, and the fixture and its tests keep
 * plain pointers to them.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "combat/AimButtonManager.h"
#include "combat/GamePause_Script.h"
#include "combat/ReloadButtonManager.h"
#include "combat/ShootButtonManager.h"
#include "combat/ShootControllsActivityManager.h"
#include "combat/ThePlayerGameObject.h"
#include "combat/WeaponChange_Script.h"
#include "data/DataFixture.h"
#include "platform/EngineSetup.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedGyroscope.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/input/ScriptedVRDevice.h"
#include "platform/window/Screen.h"

// A fresh runtime on a 1280 x 720 screen with hand-fed touches, and every class-wide state of
// the controls, the view and the pause as a fresh process has it. A test builds its scene in a
// builder and loads it under a scene name of the game.
class ViewFixture : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        ResetView();
        engine::Screen::SetSize(1280, 720);
        runtime = std::make_unique<engine::Runtime>();
        engine::InstallSubsystems(*runtime, engine::EngineConfig{});
        auto scripted = std::make_unique<engine::ScriptedInputBackend>();
        // The pointer is taken before the move, since the unique_ptr is empty afterwards.
        input = scripted.get();
        devices()->SetBackend(std::move(scripted));
    }
    void TearDown() override {
        // The runtime goes first, so that nothing torn down with it can write to the statics after
        // they are reset; the base class comes last, in reverse of SetUp.
        runtime.reset();
        ResetView();
        DataFixture::TearDown();
    }

    // A class whose static state the view tests touch needs its reset here, or one test's values
    // reach the next.
    static void ResetView() {
        ShootButtonManager::ResetStaticState();
        AimButtonManager::ResetStaticState();
        ReloadButtonManager::ResetStaticState();
        ShootControllsActivityManager::ResetStaticState();
        GamePause_Script::ResetStaticState();
        ThePlayerGameObject::ResetStaticState();
        WeaponChange_Script::ResetStaticState();
    }

    engine::InputSystem* devices() { return runtime->GetSubsystem<engine::InputSystem>(); }
    // A phone's gyroscope and headset in place of the desktop's none.
    engine::ScriptedGyroscope* UseGyroscope() {
        // Call only after SetUp. The returned pointer does not own the device and is valid as long
        // as the input system keeps it.
        auto gyro = std::make_unique<engine::ScriptedGyroscope>();
        engine::ScriptedGyroscope* raw = gyro.get();
        devices()->SetGyroscope(std::move(gyro));
        return raw;
    }
    engine::ScriptedVRDevice* UseHeadset() {
        auto headset = std::make_unique<engine::ScriptedVRDevice>();
        engine::ScriptedVRDevice* raw = headset.get();
        devices()->SetVRDevice(std::move(headset));
        return raw;
    }

    void Load(const std::string& sceneName, std::function<void()> build) {
        // The builder is copied into the registered scene, so the caller's own function object may
        // go out of scope.
        engine::SceneManager::RegisterScene(sceneName, [build](engine::Scene&) { build(); });
        // ASSERT_TRUE returns from this function only; after a failed load the calling test
        // carries on.
        ASSERT_TRUE(runtime->LoadSceneNow(sceneName));
    }
    // A fixed step keeps the timing repeatable: 60 frames at the default step make one second of
    // game time.
    void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) runtime->RunFrame(seconds);
    }
    void Touch(engine::InputEvent::Type type, int finger, float x, float y) {
        input->Push(engine::InputEvent::Touch(type, finger, {x, y}));
    }
    void Down(int finger, float x, float y) { Touch(engine::InputEvent::Type::TouchDown, finger, x, y); }
    void Move(int finger, float x, float y) { Touch(engine::InputEvent::Type::TouchMove, finger, x, y); }
    void Up(int finger, float x, float y) { Touch(engine::InputEvent::Type::TouchUp, finger, x, y); }

    std::unique_ptr<engine::Runtime> runtime;
    // Does not own the backend, and is valid only while the runtime lives.
    engine::ScriptedInputBackend* input = nullptr;
};
