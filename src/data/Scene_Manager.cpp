#include "data/Scene_Manager.h"

#include "data/LoadingPannel_Menager.h"
#include "data/Player_Data.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

Scene_Manager::Scene_Manager() {
    RegisterMethod("LoadDataScene", [this] { LoadDataScene(); });
    RegisterMethod("LoadSceneMainMenu", [this] { LoadSceneMainMenu(); });
    RegisterMethod("LoadSceneGravenMoor_LazyMode", [this] { LoadSceneGravenMoor_LazyMode(); });
    RegisterMethod("LoadSceneSinglePlayer", [this] { LoadSceneSinglePlayer(); });
    RegisterMethod("LoadSceneHardCore", [this] { LoadSceneHardCore(); });
    RegisterMethod("WriteToLog", [this] { WriteToLog(); });
}

void Scene_Manager::Start() {
    engine::Time::timeScale(1.0f);
    Utility_MasterClass::aimDownTheScope = false;
}

void Scene_Manager::LoadDataScene() {
    activeSceneName = "_Scene01";
    engine::SceneManager::LoadSceneAsync("_Scene01");
}

void Scene_Manager::LoadSceneMainMenu() {
    engine::Time::timeScale(1.0f);
    Player_Data::couchPotato = false;
    activeSceneName = "_Scene02";
    engine::SceneManager::LoadSceneAsync("_Scene02");
}

bool Scene_Manager::WeaponEquipped() {
    return Player_Data::PrimaryWeaponSlot() != 0 || Player_Data::SecondaryWeaponSlot() != 0 ||
           Player_Data::SpareWeaponSlot() != 0;
}

void Scene_Manager::LoadMode(const std::string& sceneName, const std::string& panelTitle) {
    if (!WeaponEquipped()) {
        Utility_MasterClass::SetInfoText(kEquipHint);
        return;
    }
    if (!engine::SceneManager::IsRegistered(sceneName)) {
        engine::Log::Warning("The mode of " + sceneName + " is not in this build");
        return;
    }
    if (LoadingPannel_Menager* panel = LoadingPannel_Menager::Instance.get()) {
        panel->SetLoadingText(panelTitle, Utility_MasterClass::TextTips());
    } else {
        engine::Log::Warning("No loading panel in this scene");
    }
    activeSceneName = sceneName;
    engine::SceneManager::LoadSceneAsync(sceneName);
}

void Scene_Manager::LoadSceneGravenMoor_LazyMode() { LoadMode("_Scene03", "Lazy Mode"); }

void Scene_Manager::LoadSceneSinglePlayer() { LoadMode("_Scene04", "The Gravenmoor"); }

// Like the other modes, the loadout is tested before the panel shows.
void Scene_Manager::LoadSceneHardCore() { LoadMode("_Scene05", "The Gravenmoor"); }

void Scene_Manager::WriteToLog() { engine::Log::Info("Weapon changed!!"); }

void Scene_Manager::ResetStaticState() { activeSceneName.clear(); }
