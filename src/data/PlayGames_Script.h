#pragma once

#include <string>

#include "platform/core/Behaviour.h"

// The first scene: signs the player in and starts the load of the record.
class PlayGames_Script : public engine::Behaviour {
public:
    static constexpr float kDataSceneDelaySeconds = 5.0f;
    static constexpr const char* kDebugTextTag = "DebugText";

    // Set in the scene; not used.
    bool defUlts = false;

    const engine::MethodTable& methods() const override;
    void Awake() override;
    void Start() override;
    void LoadNDataScene();

    // Kept from the game's first version; they do nothing.
    static void SaveGame(const std::string& data);
    static std::string LoadGame();

private:
    void SignedIn(bool success);
};
