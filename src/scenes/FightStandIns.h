#pragma once

namespace engine {
class GameObject;
}
class Scene_Manager;

// Placeholders for the parts of the fight scenes that are still being made: the generated fields,
// the portal with its tiles, and the zones, base and end panels as dressed objects. Each stands
// where the finished part will go, in one call, and holds only what the fight needs to run.
class FightStandIns {
public:
    // The fields: a plain lit floor with a little cover on it. HardCore's also hands its spawn
    // positions to the HardCore spawner, as its generator will.
    static void SinglePlayerField();
    static void HardCoreField();
    static void LazyModeField(engine::GameObject& player, engine::GameObject& zone);
    // The mission's portal core, where the spawn grid stands.
    static void MissionPortal(engine::GameObject& dropGrid);
    // What the player carries for the portal's dynamite: nothing yet.
    static void EquipPlayer(engine::GameObject& player);
    static void MissionZone();
    static void FrontlineBase();
    // Returns the zone, which the Lazy field moves.
    static engine::GameObject* LazyZone();
    static void LazyEndLine();
    // The end panels, with the button back to the menu; missions' and HardCore's lies on the
    // fight HUD's damage panel, whose death fade shows it.
    static void SinglePlayerPanel(engine::GameObject& hud, Scene_Manager& sceneManager);
    static void LazyPanel(Scene_Manager& sceneManager);

    // Where the fields put the player and the spawn points (the player looks along +z).
    static constexpr float kLazyPlayerZ = -45.0f;
    static constexpr float kLazyEndLineZ = -38.0f;
    // Where the Lazy zone is built; an unscoped fight moves it forward when it starts.
    static constexpr float kLazyZoneBuiltZ = 15.0f;
};
