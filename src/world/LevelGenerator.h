#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "combat/OnceWarning.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"
#include "platform/gfx/Material.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

// Lays out a fight's field once, at start: a grid of tiles 10 apart in a randomly drawn world,
// edge pieces, obstacles on a random share of the shuffled tiles, and the player's start. The
// tiles left free are recorded. The variants size the grid, choose the world's pieces and decide
// what a turn of the obstacle builder does.
class LevelGenerator : public engine::Behaviour {
public:
    static constexpr int kTileSize = 10;
    static constexpr int kSeedMin = 10;
    static constexpr int kSeedEnd = 9999;  // seeds run 10 to 9998
    static constexpr int kYawEnd = 270;    // obstacles turn 0 to 269 degrees

    // The engine's whole-number range, lowest included, end excluded; tests put a script here.
    std::function<int(int, int)> range;

    engine::Handle<engine::GameObject> centerOfTheWorld;
    engine::Handle<engine::GameObject> Player;
    engine::Handle<engine::GameObject> backgroundTile;
    engine::Prefab playerStartLocation;
    std::vector<engine::Prefab> obstacleCubesForest;
    std::vector<engine::Prefab> obstacleCubesHouses;
    std::vector<engine::Prefab> obstacleCubesRuins;
    std::vector<engine::Prefab> obstacleCubesBattlefield;
    std::vector<engine::Prefab> sideTilesEnding;
    std::vector<std::shared_ptr<engine::Material>> tileMaterials;
    engine::Prefab tilePlane;
    int minPropPercentage = 5;
    int maxPropPercentage = 15;
    int widthX;
    int lengthZ;
    std::vector<engine::Handle<engine::GameObject>> startingWalls;
    std::deque<engine::Handle<engine::GameObject>> randomizedTiles;

    LevelGenerator();

    void Start() override { Generate(); }
    void Generate();

    // The world drawn for this field (indexes tileMaterials).
    int world() const { return world_; }
    // The obstacles the run placed, in the order it placed them.
    const std::vector<engine::Handle<engine::GameObject>>& obstacles() const { return obstacles_; }

protected:
    // This class's own record of the free tiles.
    virtual std::vector<engine::Handle<engine::GameObject>>& EmptyTiles() = 0;
    virtual int& EmptyTileAvailabilityIndex() = 0;

    // Lengthens the grid as the variant does and draws the world; returns the world's obstacles.
    virtual const std::vector<engine::Prefab>& SizeAndWorld() = 0;
    virtual void PaintGrounds();
    virtual void PlaceStart() {}
    // The edge or end piece for the tile at (x, z), laid before the tile.
    virtual void PiecesAt(int x, int z) = 0;
    virtual engine::Vector3 TilePosition(int x, int z) const;
    virtual bool ParentsTiles() const { return true; }
    virtual bool MarksTilesClean() const { return true; }
    virtual int PercentageDraw();
    virtual void BeforeTurns(int /*turns*/) {}
    // One turn of the obstacle builder; d is the drawn obstacle, or -1 when the world has none.
    virtual void Turn(int turn, int d) = 0;
    virtual void FreeTile(const engine::GameObject& /*tile*/) {}
    virtual void Finish() {}

    // Tools for the variants.
    int Draw(int low, int end) { return range(low, end); }
    std::shared_ptr<engine::Material> WorldMaterial();
    engine::Transform* Centre() const;
    int HalfWidth() const { return widthX * kTileSize / 2; }
    bool LeftColumn(int x) const { return x == -HalfWidth(); }
    bool RightColumn(int x) const { return x == HalfWidth() - kTileSize; }
    engine::GameObject* Place(const engine::Prefab& prefab, engine::Vector3 at, engine::Quaternion rotation,
                              bool parented);
    // A random entry of the list at that place, or nothing when the list is empty.
    engine::GameObject* PlaceAnyOf(const std::vector<engine::Prefab>& list, engine::Vector3 at,
                                   engine::Quaternion rotation, bool parented);
    // Obstacle d at the front tile with a random yaw; the tile leaves the queue.
    void PlaceObstacleOnFront(const engine::Prefab& prefab, bool parented);
    void DropFront() { randomizedTiles.pop_front(); }
    // The HardCore and single-player turn: the outer columns of a 10-wide grid (x -50 and 40)
    // get no obstacle, and an obstacle stands only on a clean tile; one that is not clean waits.
    void OuterColumnsFreeTurn(int d, bool parented);
    static bool OuterColumn(float x) { return x == -50.0f || x == 40.0f; }
    engine::Vector3 FrontPosition() const;
    const std::vector<engine::Prefab>& Obstacles() const { return *obstacleSet_; }
    void DestroyTiles();
    void MoveAvatar(engine::Vector3 to);
    static void Paint(engine::GameObject& object, const std::shared_ptr<engine::Material>& material);
    // Forest, houses, ruins or battlefield by the world number, as most variants read it.
    const std::vector<engine::Prefab>& ObstaclesOfWorld(int w) const;

    int world_ = 0;

private:
    void LayGrid();
    void ShuffleTiles();
    void PlaceObstacles();
    int DrawObstacle();
    void RecordFreeTiles();

    const std::vector<engine::Prefab>* obstacleSet_ = nullptr;
    std::vector<engine::Handle<engine::GameObject>> obstacles_;
    int drawable_ = 0;
    bool lastEntryPlaced_ = false;
    OnceWarning noMaterial_;
    OnceWarning noTile_;
    OnceWarning noAvatar_;
};
