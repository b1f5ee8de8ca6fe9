/*
 * Starts the scene loads and keeps activeSceneName in step with them. The data scene and the menu
 * load unconditionally, while the three modes share LoadMode, which can refuse. The method table
 * offers the load methods by their names as text.
 */
#include "data/Scene_Manager.h"

#include "data/LoadingPannel_Menager.h"
#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

const engine::MethodTable& Scene_Manager::methods() const {
    // Built once, on the first call, and shared by every instance. A method renamed in the class
    // keeps its old text name here until the string is changed as well.
    static const auto table = engine::MethodTable::Of<Scene_Manager>({
        {"LoadDataScene", &Scene_Manager::LoadDataScene},
        {"LoadSceneMainMenu", &Scene_Manager::LoadSceneMainMenu},
        {"LoadSceneGravenMoor_LazyMode", &Scene_Manager::LoadSceneGravenMoor_LazyMode},
        {"LoadSceneSinglePlayer", &Scene_Manager::LoadSceneSinglePlayer},
        {"LoadSceneHardCore", &Scene_Manager::LoadSceneHardCore},
        {"WriteToLog", &Scene_Manager::WriteToLog},
    });
    return table;
}

void Scene_Manager::Start() {
    // Both values are static, so what the previous scene left in them is put back before this one
    // plays.
    engine::Time::timeScale(1.0f);
    Utility_MasterClass::aimDownTheScope = false;
}

void Scene_Manager::LoadDataScene() {
    // The name is set before the asynchronous load begins, so code that runs while the scene loads
    // already reads the new one.
    activeSceneName = SceneNames::kData;
    engine::SceneManager::LoadSceneAsync(SceneNames::kData);
}

void Scene_Manager::LoadSceneMainMenu() {
    engine::Time::timeScale(1.0f);
    Player_Data::couchPotato = false;
    activeSceneName = SceneNames::kMenu;
    engine::SceneManager::LoadSceneAsync(SceneNames::kMenu);
}

bool Scene_Manager::WeaponEquipped() {
    // Slot value 0 means empty; one filled slot of the three is enough.
    return Player_Data::PrimaryWeaponSlot() != 0 || Player_Data::SecondaryWeaponSlot() != 0 ||
           Player_Data::SpareWeaponSlot() != 0;
}

// Both refusals return before the panel or activeSceneName is touched, so the current scene
// carries on under its own name. The player sees a hint only for the missing weapon; an
// unregistered scene is noted in the log alone.
void Scene_Manager::LoadMode(const std::string& sceneName, const std::string& panelTitle) {
    if (!WeaponEquipped()) {
        Utility_MasterClass::SetInfoText(kEquipHint);
        return;
    }
    if (!engine::SceneManager::IsRegistered(sceneName)) {
        engine::Log::Warning("The mode of " + sceneName + " is not in this build");
        return;
    }
    // The panel is optional: without one the load still goes ahead, with a warning.
    if (LoadingPannel_Menager* panel = LoadingPannel_Menager::Instance.get()) {
        panel->SetLoadingText(panelTitle, Utility_MasterClass::TextTips());
    } else {
        engine::Log::Warning("No loading panel in this scene");
    }
    activeSceneName = sceneName;
    engine::SceneManager::LoadSceneAsync(sceneName);
}

void Scene_Manager::LoadSceneGravenMoor_LazyMode() { LoadMode(SceneNames::kLazyMode, "Lazy Mode"); }

void Scene_Manager::LoadSceneSinglePlayer() { LoadMode(SceneNames::kSinglePlayer, "The Gravenmoor"); }

// Like the other modes, the loadout is tested before the panel shows.
void Scene_Manager::LoadSceneHardCore() { LoadMode(SceneNames::kHardCore, "The Gravenmoor"); }

void Scene_Manager::WriteToLog() { engine::Log::Info("Weapon changed!!"); }

void Scene_Manager::ResetStaticState() { activeSceneName.clear(); }
