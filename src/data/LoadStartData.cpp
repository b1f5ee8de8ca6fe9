#include "data/LoadStartData.h"

#include "data/PlayGamesSaveLoad_Data.h"
#include "data/Player_Data.h"
#include "data/Scene_Manager.h"
#include "menu/ShowUnlockerTier_Manager.h"
#include "platform/core/Engine.h"
#include "platform/services/GameServicesClient.h"

const engine::MethodTable& LoadStartData::methods() const {
    static const auto table = engine::MethodTable::Of<LoadStartData>({{"LoadMainMenu", &LoadStartData::LoadMainMenu}});
    return table;
}

void LoadStartData::Update() {
    if (dontLoad || loaded) return;
    if (Player_Data::_Loaded) {
        engine::Log::Info("Player_data loaded = -------------> True");
        engine::Log::Info("Loading main menu----------------->");
        Schedule();
    } else if (Player_Data::_player == engine::GameServicesClient::kOfflinePlayerId) {
        Schedule();
    } else if (PlayGamesSaveLoad_Data::Instance().startupLoadGivenUp) {
        // The cloud load failed for good: the menu opens with the record as it is.
        Schedule();
    }
}

void LoadStartData::Schedule() {
    loaded = true;
    Invoke("LoadMainMenu", kMenuDelaySeconds);
    // Copied now so the menu's unlock display does not announce the loaded progress as new.
    ShowUnlockerTier_Manager::currentTier = Player_Data::Tier();
    ShowUnlockerTier_Manager::currentPortalCores = Player_Data::PowerCores();
}

void LoadStartData::LoadMainMenu() {
    if (Scene_Manager* manager = engine::FindObjectOfType<Scene_Manager>()) manager->LoadSceneMainMenu();
    else engine::Log::Warning("LoadMainMenu: this scene has no Scene_Manager");
}
