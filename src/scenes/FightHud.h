#pragma once

namespace engine {
class GameObject;
}

class WeaponChange_Script;

// The HUD of a fight, as one prefab: fire, aim and reload buttons, ammunition and slot icons,
// health, armour and radar, the movement joystick, the couch-potato toggle, the reticle slider
// and crosshair, the crosshair list and the pause menu. Positions are given in the canvas's
// 1920 x 1080 units; docs/controls.md lists them in pixels of a 1280 x 720 screen.
class FightHud {
public:
    static constexpr const char* kPrefabName = "FightHud";

    // The slot icons change weapons on the given holder; without one they show only.
    static engine::GameObject* Build(WeaponChange_Script* holder);
    // Registers the prefab; it binds the slot icons to the scene's holder when there is one.
    static void Register();
};
