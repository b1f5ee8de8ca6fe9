/*
 * Signs the player in and moves on to the data scene. Start asks the platform services to
 * authenticate, or goes straight to the offline path when there are none. Both end in SignedIn,
 * which records the player's identity, starts the cloud load on success, and schedules the scene
 * change.
 */
#include "data/PlayGames_Script.h"

#include "data/Player_Data.h"
#include "data/Scene_Manager.h"
#include "platform/core/Engine.h"
#include "platform/input/VR.h"
#include "platform/services/GameServices.h"
#include "platform/ui/Text.h"

const engine::MethodTable& PlayGames_Script::methods() const {
    // Invoke finds the method by this text, so it must match the name SignedIn passes.
    static const auto table =
        engine::MethodTable::Of<PlayGames_Script>({{"LoadNDataScene", &PlayGames_Script::LoadNDataScene}});
    return table;
}

void PlayGames_Script::Awake() { engine::VR::stereoEnabled(false); }

void PlayGames_Script::Start() {
    engine::GameServicesClient* client = engine::GameServices::Platform();
    if (client == nullptr) {
        engine::Log::Warning("No game services: playing offline");
        SignedIn(false);
        return;
    }
    // The client is set up and made active before it authenticates, because SignedIn and the cloud
    // saver look for the active client.
    client->Initialize(engine::GameServicesConfiguration{true});
    client->Activate();
    engine::Handle<PlayGames_Script> self(this);
    client->Authenticate([self](bool success) {
        // The answer may come after the first scene is gone.
        if (PlayGames_Script* script = self.get()) script->SignedIn(success);
    });
}

void PlayGames_Script::SignedIn(bool success) {
    engine::Log::Info(success ? "True" : "False");
    engine::GameServicesClient* client = engine::GameServices::Active();
    if (success && client != nullptr) {
        // The identity is stored before CheckUser starts the cloud load, so a save made by that
        // load already carries it.
        Player_Data::_player = client->UserId();
        Player_Data::_googleGamesUserName = client->UserName();
        engine::Log::Info("SIgned in = True UserName: --------------> " + client->UserName());
        Player_Data::CheckUser();
    } else {
        // The cloud load is not started on this path.
        Player_Data::_player = std::string(engine::GameServicesClient::kOfflinePlayerId);
        engine::GameObject* debug = engine::GameObject::FindWithTag(kDebugTextTag);
        if (engine::Text* text = debug != nullptr ? debug->GetComponent<engine::Text>() : nullptr)
            text->text(Player_Data::_player);
    }
    // The delay runs from the sign-in answer and does not wait for the cloud load, which may still
    // be going on.
    Invoke("LoadNDataScene", kDataSceneDelaySeconds);
}

void PlayGames_Script::LoadNDataScene() {
    if (Scene_Manager* manager = engine::FindObjectOfType<Scene_Manager>()) manager->LoadDataScene();
    else engine::Log::Warning("LoadNDataScene: this scene has no Scene_Manager");
}

void PlayGames_Script::SaveGame(const std::string& data) { (void)data; }

std::string PlayGames_Script::LoadGame() { return std::string(); }
