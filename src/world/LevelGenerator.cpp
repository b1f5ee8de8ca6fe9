/*
 * Builds the field in one fixed pass. The world and its obstacle set are drawn first, since
 * painting, the grid and the obstacle turns read them. LayGrid fills startingWalls, ShuffleTiles
 * reorders it and copies it into the randomizedTiles queue, and PlaceObstacles uses that queue up
 * from the front. What remains in the queue becomes the variant's record of free tiles. Random
 * numbers drawn here go through Draw and so through range, which means that adding or moving a
 * draw shifts the ones after it.
 */
#include "world/LevelGenerator.h"

#include <algorithm>

#include "combat/ThePlayerGameObject.h"
#include "data/Player_Data.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "world/TileClass.h"
#include "world/TileShuffle.h"

namespace {
// Keeps percentages set outside 0 to 100 from asking for a negative number of turns or for more
// turns than tiles.
int Percentage(int value) { return std::clamp(value, 0, 100); }
}  // namespace

// Level 7 gives a grid 12 tiles wide and 13 long, fractions dropped; a variant may still change
// lengthZ in SizeAndWorld.
LevelGenerator::LevelGenerator()
    : range([](int low, int end) { return engine::Random::Range(low, end); }),
      widthX(Player_Data::_level / 3 + 10),
      lengthZ(Player_Data::_level / 2 + 10) {}

void LevelGenerator::Generate() {
    // Obstacles() dereferences this pointer, which is null before the first run. SizeAndWorld must
    // return a list that outlives the run, such as a member.
    obstacleSet_ = &SizeAndWorld();
    PaintGrounds();
    PlaceStart();
    LayGrid();
    ShuffleTiles();
    PlaceObstacles();
    RecordFreeTiles();
    // Comes after the free tiles are recorded because a variant may destroy the tiles here, while
    // FreeTile still reads their positions.
    Finish();
}

void LevelGenerator::PaintGrounds() {
    if (backgroundTile) Paint(*backgroundTile, WorldMaterial());
}

engine::Vector3 LevelGenerator::TilePosition(int x, int z) const {
    return {static_cast<float>(x), 0.0f, static_cast<float>(z)};
}

// The end is excluded, so the defaults 5 and 15 give 5 to 14 percent.
int LevelGenerator::PercentageDraw() {
    return Draw(Percentage(minPropPercentage), Percentage(maxPropPercentage));
}

std::shared_ptr<engine::Material> LevelGenerator::WorldMaterial() {
    if (tileMaterials.empty()) {
        noMaterial_.Say("LevelGenerator: no tile materials, the field keeps its colours");
        return nullptr;
    }
    // A world number past the list takes the last material: world 4 with three materials uses
    // entry 2.
    return tileMaterials[static_cast<std::size_t>(std::clamp(world_, 0, static_cast<int>(tileMaterials.size()) - 1))];
}

engine::Transform* LevelGenerator::Centre() const {
    return centerOfTheWorld ? &centerOfTheWorld->transform() : nullptr;
}

engine::GameObject* LevelGenerator::Place(const engine::Prefab& prefab, engine::Vector3 at,
                                          engine::Quaternion rotation, bool parented) {
    return engine::Instantiate(prefab, at, rotation, parented ? Centre() : nullptr);
}

engine::GameObject* LevelGenerator::PlaceAnyOf(const std::vector<engine::Prefab>& list, engine::Vector3 at,
                                               engine::Quaternion rotation, bool parented) {
    if (list.empty()) return nullptr;
    const int entry = std::clamp(Draw(0, static_cast<int>(list.size())), 0, static_cast<int>(list.size()) - 1);
    return Place(list[static_cast<std::size_t>(entry)], at, rotation, parented);
}

// Needs a queue with at least one entry; a tile that is gone reads as the origin.
engine::Vector3 LevelGenerator::FrontPosition() const {
    const engine::GameObject* tile = randomizedTiles.front().get();
    return tile != nullptr ? tile->transform().position() : engine::Vector3{};
}

// Uses up exactly one tile, even when the prefab yields no object. The position is read first
// because DropFront discards the tile.
void LevelGenerator::PlaceObstacleOnFront(const engine::Prefab& prefab, bool parented) {
    const engine::Vector3 at = FrontPosition();
    const auto yaw = static_cast<float>(Draw(0, kYawEnd));
    engine::GameObject* obstacle = Place(prefab, at, engine::Quaternion::Euler(0.0f, yaw, 0.0f), parented);
    if (obstacle != nullptr) obstacles_.emplace_back(obstacle);
    DropFront();
}

// An outer column or a missing obstacle uses up the tile as well as the turn, so that tile is not
// recorded as free either. A tile without a TileClass takes an obstacle like a clean one.
void LevelGenerator::OuterColumnsFreeTurn(int d, bool parented) {
    if (OuterColumn(FrontPosition().x) || d < 0) {
        DropFront();
        return;
    }
    const TileClass* kind = randomizedTiles.front()->GetComponent<TileClass>();
    if (kind != nullptr && !kind->clean) return;
    PlaceObstacleOnFront(Obstacles()[static_cast<std::size_t>(d)], parented);
}

// Works from startingWalls, which still holds the laid tiles after the queue has been emptied.
void LevelGenerator::DestroyTiles() {
    for (const auto& tile : startingWalls) {
        if (tile) engine::Object::Destroy(tile.get());
    }
}

void LevelGenerator::MoveAvatar(engine::Vector3 to) {
    if (!ThePlayerGameObject::Instance) {
        noAvatar_.Say("LevelGenerator: no player avatar to place at the start");
        return;
    }
    ThePlayerGameObject::Instance->SetPOsition(to);
}

void LevelGenerator::Paint(engine::GameObject& object, const std::shared_ptr<engine::Material>& material) {
    if (!material) return;
    engine::MeshRenderer* mesh = object.GetComponent<engine::MeshRenderer>();
    if (mesh == nullptr) mesh = object.GetComponentInChildren<engine::MeshRenderer>();
    if (mesh != nullptr) mesh->sharedMaterial(material);
}

const std::vector<engine::Prefab>& LevelGenerator::ObstaclesOfWorld(int w) const {
    switch (w) {
        case 1: return obstacleCubesForest;
        case 2: return obstacleCubesHouses;
        case 3: return obstacleCubesRuins;
        default: return obstacleCubesBattlefield;
    }
}

// Column by column: for each x, every z from the near end.
void LevelGenerator::LayGrid() {
    startingWalls.clear();
    const std::shared_ptr<engine::Material> material = WorldMaterial();
    // Width 10 gives columns -50 to 40. Width 11 gives -55 to 45, so an odd width has columns at
    // -5 and 5 but none at 0, which matters to position tests in PiecesAt.
    for (int x = -HalfWidth(); x < HalfWidth(); x += kTileSize) {
        for (int z = 0; z < lengthZ * kTileSize; z += kTileSize) {
            PiecesAt(x, z);
            engine::GameObject* tile = Place(tilePlane, TilePosition(x, z), engine::Quaternion::identity(), ParentsTiles());
            if (tile == nullptr) {
                noTile_.Say("LevelGenerator: the tile template is missing, the field has no tiles");
                continue;
            }
            Paint(*tile, material);
            if (TileClass* kind = tile->GetComponent<TileClass>(); kind != nullptr && MarksTilesClean()) {
                kind->clean = true;
            }
            startingWalls.emplace_back(tile);
        }
    }
}

void LevelGenerator::ShuffleTiles() {
    TileShuffle shuffle(static_cast<std::uint32_t>(Draw(kSeedMin, kSeedEnd)));
    shuffle.Shuffle(startingWalls);
    // The queue is a copy, so dropping tiles from it leaves startingWalls complete.
    randomizedTiles.assign(startingWalls.begin(), startingWalls.end());
}

// R percent of the tiles get a turn; the queue may run dry first when R nears 100.
void LevelGenerator::PlaceObstacles() {
    obstacles_.clear();
    const int percentage = PercentageDraw();
    // A grid of 12 by 13 tiles at 10 percent gives 1560 and so 15 turns; a share below 100 gives
    // none.
    const int share = widthX * lengthZ * percentage;
    const int turns = share < 100 ? 0 : share / 100;
    BeforeTurns(turns);
    drawable_ = static_cast<int>(Obstacles().size());
    lastEntryPlaced_ = false;
    for (int turn = 0; turn < turns && !randomizedTiles.empty(); ++turn) {
        if (!randomizedTiles.front()) {
            DropFront();
            continue;
        }
        // The draw happens before the variant decides, so the last entry can leave the draw on a
        // turn that places something else.
        Turn(turn, DrawObstacle());
    }
}

// The last of the drawable entries stands at most once: the first time it is drawn, it leaves the draw.
int LevelGenerator::DrawObstacle() {
    const int count = static_cast<int>(Obstacles().size());
    if (count == 0) return -1;
    // With three entries the draw covers 0 to 2; once 2 comes up, drawable_ falls to 2 and later
    // draws cover 0 and 1.
    const int d = std::clamp(Draw(0, drawable_), 0, count - 1);
    if (!lastEntryPlaced_ && d == drawable_ - 1) {
        --drawable_;
        lastEntryPlaced_ = true;
    }
    return d;
}

void LevelGenerator::RecordFreeTiles() {
    std::vector<engine::Handle<engine::GameObject>>& empty = EmptyTiles();
    empty.clear();
    for (const auto& tile : randomizedTiles) {
        if (!tile) continue;
        empty.push_back(tile);
        FreeTile(*tile);
    }
    // Holds the number of recorded tiles, one past the last valid index.
    EmptyTileAvailabilityIndex() = static_cast<int>(empty.size());
    randomizedTiles.clear();
}
