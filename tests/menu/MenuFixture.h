#pragma once

#include <functional>
#include <string>

#include "data/DataFixture.h"
#include "support/FreshDataClasses.h"
#include "menu/ActivateByTouch.h"
#include "menu/MenuPointerChange.h"
#include "menu/MenuRaycasterSelect.h"
#include "menu/ShopManager.h"
#include "platform/EngineFixture.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "world/ScoringManager.h"

// A runtime with every subsystem and every class-wide state of the game fresh; the scene is
// built by the test under the name it chooses, so scene-dependent rules see that name.
class MenuFixture : public EngineFixture {
protected:
    MenuFixture() { ResetMenu(); }
    ~MenuFixture() override { ResetMenu(); }

    static void ResetMenu() {
        ResetEveryDataClass();
        ShopManager::ResetStaticState();
        ActivateByTouch::ResetStaticState();
        MenuPointerChange::ResetStaticState();
        MenuRaycasterSelect::ResetStaticState();
        ScoringManager::ResetStaticState();
    }

    void LoadScene(const std::string& name, std::function<void()> build) {
        engine::SceneManager::RegisterScene(name, [build](engine::Scene&) { build(); });
        ASSERT_TRUE(runtime.LoadSceneNow(name));
    }

    // A unit cube the gaze can meet.
    static engine::GameObject* Solid(const std::string& name, engine::Vector3 position) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->transform().position(position);
        o->AddComponent<engine::BoxCollider>();
        return o;
    }

    static std::string TakeMessage() {
        std::string message = Utility_MasterClass::lastInfoText;
        Utility_MasterClass::lastInfoText.clear();
        return message;
    }
};
