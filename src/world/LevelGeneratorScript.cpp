/*
 * Supplies the steps that Generate calls for this variant. The mission count replaces the length
 * set by the constructor, and the tile prefab, turned on its edge, forms the side walls.
 * BeforeTurns fixes how many of the first turns go to attack props, and Turn relies on that count.
 * The scene is rotated last, once the field stands.
 */
#include "world/LevelGeneratorScript.h"

#include "data/Player_Data.h"
#include "platform/core/Engine.h"
#include "world/RotateSceneToMatchPlayer.h"

const std::vector<engine::Prefab>& LevelGeneratorScript::SizeAndWorld() {
    lengthZ = Player_Data::Mission() + 10;
    world_ = Draw(0, kWorlds);  // a list shorter than five takes its last material
    return ObstaclesOfWorld(world_);
}

void LevelGeneratorScript::PlaceStart() {
    Place(playerStartLocation, {0.0f, 0.0f, -5.0f}, engine::Quaternion::identity(), true);
}

void LevelGeneratorScript::PiecesAt(int x, int z) {
    const float fx = static_cast<float>(x);
    const float fz = static_cast<float>(z);
    if (LeftColumn(x)) {
        Place(tilePlane, {fx - kWallOffset, kWallHeight, fz}, engine::Quaternion::Euler(0.0f, 0.0f, -90.0f), true);
    }
    if (RightColumn(x)) {
        Place(tilePlane, {fx + kWallOffset, kWallHeight, fz}, engine::Quaternion::Euler(0.0f, 0.0f, 90.0f), true);
    }
}

// With 40 turns and a draw of 10 this is 400 / 100 + 1 = 5, so turns 0 to 4 are for attack props.
void LevelGeneratorScript::BeforeTurns(int turns) { attackPropTurns_ = Draw(5, 15) * turns / 100 + 1; }

void LevelGeneratorScript::Turn(int turn, int d) {
    if (turn < attackPropTurns_) {
        if (enemyAttackProps.empty()) {
            DropFront();
            return;
        }
        PlaceObstacleOnFront(enemyAttackProps.front(), true);
        return;
    }
    if (d < 0) {
        DropFront();
        return;
    }
    PlaceObstacleOnFront(Obstacles()[static_cast<std::size_t>(d)], true);
}

void LevelGeneratorScript::Finish() {
    if (auto* rotate = engine::FindObjectOfType<RotateSceneToMatchPlayer>(); rotate != nullptr) rotate->RotateScene();
}
