#pragma once

namespace engine {
class GameObject;
}
class Scene_Manager;

// Placeholders for the parts of the fight scenes that are still being made: the zones, the base,
// the Lazy end line and the end panels as dressed objects. Each stands where the finished part
// will go, in one call, and holds only what the fight needs to run.
class FightStandIns {
public:
    static void MissionZone();
    static void FrontlineBase();
    // Returns the zone, which the Lazy field moves.
    static engine::GameObject* LazyZone();
    static void LazyEndLine();
    // The end panels, with the button back to the menu; missions' and HardCore's lies on the
    // fight HUD's damage panel, whose death fade shows it.
    static void SinglePlayerPanel(engine::GameObject& hud, Scene_Manager& sceneManager);
    static void LazyPanel(Scene_Manager& sceneManager);

    // The Lazy end line, a few steps ahead of where the field puts the player (z -45).
    static constexpr float kLazyEndLineZ = -38.0f;
    // Where the Lazy zone is built; an unscoped fight moves it forward when it starts.
    static constexpr float kLazyZoneBuiltZ = 15.0f;
};
