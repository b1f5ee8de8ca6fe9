#pragma once

namespace engine {
class GameObject;
}

// The mission's portal, assembled around its spawn grid, and what the player needs for it.
//
// AddMissionPortal lays out, in the grid's own axes (distances in units, heights on the ground at 0,
// where the grid sinks to):
//   - the portal core on its plinth at local (0, 0, -1), on the player's edge of the spawn field,
//     with the portal's zone around it, 16 x 16 (PortalStats, RotateCoreUpDown, DeactivatePortal);
//     its hit-point bar and line go on the fight HUD's canvas ("Fight Hud") when the scene has one,
//     else on a canvas of their own;
//   - three portal tiles as children of the grid at local (-5, 0, 1), (5, 0, 1) and (0, 0, 3), where
//     the grid admits spawn points at every tier, so each is one of the missions' spawn points;
//   - the dynamite socket at local (-4, 0, -6), inside the zone, and the dynamite at local (-1, 0, -9).
// Call it in the scene builder once the grid exists; the grid's own start then lists the tiles.
//
// What calls which operation (all through the gaze: the view's MenuRaycasterSelect points at an
// object with a collider, a Button and a DisplayInfoText, and the action button or key A clicks it):
//   - the dynamite "Carry the dynamite": DynamiteManager::ParentDynamiteToPlayer;
//   - the socket "Plant the dynamite": PlantDynamiteToPortal::PlantDynamite (the countdown follows);
//   - the pick-up core left by the blast "Take the portal core": PickupThePortalCore::AddPortalCoreToPlayer;
//   - bullets that hit a tile: its OnDisableLetGO::DamageTaken (through the bullet's hit rules);
//     DestroyPortalTIle::DestroyImediateThisTIle is there for an animation or a developer event;
//   - the player's "PortalDetector" entering the portal's zone: DeactivatePortal sets portalZonedIn.
// PlantDynamiteToPortal::LoadMainMenu is left for a menu button of the scene; nothing calls it here.
class PortalPrefabs {
public:
    static constexpr const char* kFightHudName = "Fight Hud";

    // The portal, its tiles under the grid, the socket and the dynamite; returns the core's object.
    static engine::GameObject* AddMissionPortal(engine::GameObject* dropGrid);
    // The player's dynamite holder and the detector the portal's zone sees.
    static void EquipPlayer(engine::GameObject* player);
    // The templates the portal copies at run time (the pick-up core and its instruction, the Shard).
    static void Register();
};
