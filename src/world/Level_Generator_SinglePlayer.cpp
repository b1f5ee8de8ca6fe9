/*
 * Sizes the field by the power cores and picks obstacles by world. The start is made inside the
 * grid pass: at cell (0, 0) PiecesAt hands over to StartByScene, where the active scene's name
 * decides between moving the avatar and placing a start object. By then world_ is drawn, so the
 * start's ground can take the same material as the tiles.
 */
#include "world/Level_Generator_SinglePlayer.h"

#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "data/Scene_Manager.h"
#include "world/PlayerStartSpawner.h"
#include "world/SetMaterial.h"

const std::vector<engine::Prefab>& Level_Generator_SinglePlayer::SizeAndWorld() {
    lengthZ += Player_Data::PowerCores();
    world_ = Draw(0, static_cast<int>(tileMaterials.size()));
    return ObstaclesOfWorld(world_);
}

void Level_Generator_SinglePlayer::PiecesAt(int x, int z) {
    if (x == 0 && z == 0) {
        StartByScene();
        return;
    }
    const float fx = static_cast<float>(x);
    const float fz = static_cast<float>(z);
    if (LeftColumn(x)) {
        // The yaw is drawn before the piece, and even when the list is empty; a scripted range
        // must answer in that order.
        const auto yaw = static_cast<float>(Draw(0, 360));
        PlaceAnyOf(sideTilesEnding, {fx - 15.0f, 0.0f, fz}, engine::Quaternion::Euler(0.0f, yaw, 0.0f), false);
    } else if (RightColumn(x)) {
        const auto yaw = static_cast<float>(Draw(0, 360));
        PlaceAnyOf(sideTilesEnding, {fx + 5.0f, 0.0f, fz}, engine::Quaternion::Euler(0.0f, yaw, 0.0f), false);
    }
}

void Level_Generator_SinglePlayer::StartByScene() {
    const std::string& scene = Scene_Manager::activeSceneName;
    if (scene == SceneNames::kHardCore) {
        MoveAvatar(kHardCoreStart);
        return;
    }
    const bool mission = scene == SceneNames::kSinglePlayer;
    // Other scenes get no start from here.
    if (!mission && scene != SceneNames::kLazyMode) return;
    engine::GameObject* start = Place(playerStartLocation, {0.0f, 0.0f, mission ? kMissionStartZ : kLazyStartZ},
                                      engine::Quaternion::identity(), false);
    if (start == nullptr) {
        startParts_.Say("Level_Generator_SinglePlayer: the start template is missing");
        return;
    }
    auto* spawner = start->GetComponent<PlayerStartSpawner>();
    auto* ground = start->GetComponent<SetMaterial>();
    // Lazy Mode's start needs no PlayerStartSpawner. When one part is missing, the other still
    // does its work below.
    if ((mission && spawner == nullptr) || ground == nullptr) {
        startParts_.Say("Level_Generator_SinglePlayer: the start lacks its PlayerStartSpawner or SetMaterial");
    }
    if (mission && spawner != nullptr) spawner->SetThePlayer();
    if (ground != nullptr) ground->SetGroundMaterial(WorldMaterial());
}

void Level_Generator_SinglePlayer::Turn(int, int d) { OuterColumnsFreeTurn(d, false); }
