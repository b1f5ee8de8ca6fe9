/*
 * Sets the length, end pieces and spawn positions of the HardCore field. End pieces are random
 * picks from sideTilesEnding, laid while the grid is built. Free tiles reach the spawner only
 * later, after the obstacle turns, so ZombieSpawner_HC::Instance must exist by then or the
 * positions are not handed over.
 */
#include "world/LevelGenerator_HC_Mode.h"

#include "data/Player_Data.h"
#include "world/ZombieSpawner_HC.h"

const std::vector<engine::Prefab>& LevelGenerator_HC_Mode::SizeAndWorld() {
    lengthZ += Player_Data::PowerCores();
    world_ = Draw(0, static_cast<int>(tileMaterials.size()));
    return obstacleCubesHouses;
}

void LevelGenerator_HC_Mode::PiecesAt(int x, int z) {
    const float fx = static_cast<float>(x);
    const float fz = static_cast<float>(z);
    const engine::Quaternion straight = engine::Quaternion::identity();
    const engine::Quaternion across = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    if (NearEndPieceAt(x, z)) PlaceAnyOf(sideTilesEnding, {fx, 0.0f, fz - kEndPieceOffset}, straight, true);
    // Length 11 puts the middle row at z 50.
    if (z == (lengthZ * kTileSize - kTileSize) / 2) {
        if (LeftColumn(x)) PlaceAnyOf(sideTilesEnding, {fx - kEndPieceOffset, 0.0f, fz}, across, true);
        if (RightColumn(x)) PlaceAnyOf(sideTilesEnding, {fx + kEndPieceOffset, 0.0f, fz}, across, true);
    }
    if (x == 5 && z == lengthZ * kTileSize - kTileSize) {
        PlaceAnyOf(sideTilesEnding, {fx, 0.0f, fz + kEndPieceOffset}, straight, true);
    }
}

void LevelGenerator_HC_Mode::FreeTile(const engine::GameObject& tile) {
    if (!ZombieSpawner_HC::Instance) {
        noSpawner_.Say("LevelGenerator_HC_Mode: no HardCore spawner takes the spawn positions");
        return;
    }
    // Keeps the tile's x and z and replaces its height.
    const engine::Vector3 at = tile.transform().position();
    ZombieSpawner_HC::AddSpawnLocationToList({at.x, kSpawnHeight, at.z});
}
