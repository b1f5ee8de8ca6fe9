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
    } else {
        ReportWait();
    }
}

void LoadStartData::ReportWait() {
    if (waitReported_) return;
    const float now = engine::Time::unscaledTime();
    if (waitingSince_ < 0.0f) waitingSince_ = now;
    if (Player_Data::_player == Player_Data::kPlaceholderPlayerId) {
        // The start-up scene signs in before it loads this one; started here, nobody ever does.
        engine::Log::Warning("Waiting for the sign-in before the menu opens; it begins in the start-up scene _Scene00, "
                             "which this run did not pass through");
        waitReported_ = true;
    } else if (now - waitingSince_ >= kMenuDelaySeconds) {
        // A slow store is normal for a moment; this long is worth a line.
        engine::Log::Warning("Waiting for the saved game of " + Player_Data::_player + " to load before the menu opens");
        waitReported_ = true;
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
