#pragma once

#include <string>

#include "platform/core/Behaviour.h"

// Every scene load of the game, and the name of the mode that runs.
class Scene_Manager : public engine::Behaviour {
public:
    static constexpr const char* kEquipHint = "Equip a weapon in the weapons loadout";

    // The scene this class loaded last; the rest of the game reads it to know the mode.
    static inline std::string activeSceneName;

    const engine::MethodTable& methods() const override;
    void Start() override;

    void LoadDataScene();
    void LoadSceneMainMenu();
    void LoadSceneGravenMoor_LazyMode();
    void LoadSceneSinglePlayer();
    void LoadSceneHardCore();
    void WriteToLog();

    // At least one loadout slot holds a weapon.
    static bool WeaponEquipped();

    // Back to the values of a fresh process, for test fixtures; the game never calls it.
    static void ResetStaticState();

private:
    // Shows the loading panel and loads the mode's scene, or the hint when nothing is equipped.
    static void LoadMode(const std::string& sceneName, const std::string& panelTitle);
};
