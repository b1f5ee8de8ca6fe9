/*
 * Lays a brick-patterned field and puts the player in front of it. The start is settled before the
 * grid: StartPosition moves the zone or reads the start point, and PlacePlayer then moves Player
 * there and holds its body still. A missing zone, start point or body brings a warning, and the
 * run goes on.
 */
#include "world/LevelGenerator_LazyMode.h"

#include "data/Utility_MasterClass.h"
#include "platform/physics/Rigidbody.h"

const std::vector<engine::Prefab>& LevelGenerator_LazyMode::SizeAndWorld() {
    world_ = Draw(0, static_cast<int>(tileMaterials.size()));
    // World 0 and numbers above 4 take the battlefield's obstacles; the material still follows
    // world_ itself.
    switch (world_) {
        case 1:
        case 2:
        case 4: return obstacleCubesForest;
        case 3: return obstacleCubesRuins;
        default: return obstacleCubesBattlefield;
    }
}

void LevelGenerator_LazyMode::PaintGrounds() {
    LevelGenerator::PaintGrounds();
    if (playerStartTile) Paint(*playerStartTile, WorldMaterial());
}

void LevelGenerator_LazyMode::PlaceStart() {
    playerStartPositionHolder = StartPosition();
    PlacePlayer();
}

// A scoped weapon starts at the start copy's first child; any other stands at the near end with
// the zone brought up to the field.
engine::Vector3 LevelGenerator_LazyMode::StartPosition() {
    const bool scoped = Utility_MasterClass::scopedWeapon;
    if (!scoped && zone) {
        // Changes z alone, so the zone keeps its x and height.
        engine::Vector3 at = zone->transform().position();
        at.z = kZoneZ;
        zone->transform().position(at);
    } else if (!scoped) {
        missing_.Say("LevelGenerator_LazyMode: no zone to bring up to the field");
    }
    // The start is placed for both kinds of weapon, but its child is read only for a scoped one.
    engine::GameObject* start = Place(playerStartLocation, kStartCopyAt, engine::Quaternion::identity(), true);
    if (!scoped) return kUnscopedStart;
    if (start == nullptr || start->childCount() == 0) {
        missing_.Say("LevelGenerator_LazyMode: the start has no start point, the player starts at the near end");
        return kUnscopedStart;
    }
    return start->child(0)->transform().position();
}

void LevelGenerator_LazyMode::PlacePlayer() {
    if (!Player) {
        missing_.Say("LevelGenerator_LazyMode: no Player to place");
        return;
    }
    Player->transform().position(playerStartPositionHolder);
    auto* body = Player->GetComponentInChildren<engine::Rigidbody>();
    if (body == nullptr) {
        missing_.Say("LevelGenerator_LazyMode: the Player has no rigid body to hold still");
        return;
    }
    // Forces and collisions do not move a kinematic body, so the player stays where it was put.
    body->isKinematic(true);
    body->useGravity(false);
}

void LevelGenerator_LazyMode::PiecesAt(int x, int z) {
    if ((x == 0 && z == 0) || !(LeftColumn(x) || RightColumn(x))) return;
    // Draws 0 or 1. With a single entry in the list, a draw of 1 leaves this tile without a piece.
    const int entry = Draw(0, 2);
    if (entry >= static_cast<int>(sideTilesEnding.size())) return;
    Place(sideTilesEnding[static_cast<std::size_t>(entry)], {static_cast<float>(x), 0.0f, static_cast<float>(z)},
          engine::Quaternion::identity(), true);
}

engine::Vector3 LevelGenerator_LazyMode::TilePosition(int x, int z) const {
    // Rows at z 0, 20 and 40 stay in line; rows at 10 and 30 move 5 units toward negative x.
    const float shift = z % (2 * kTileSize) == 0 ? 0.0f : kBrickShift;
    return {static_cast<float>(x) - shift, 0.0f, static_cast<float>(z)};
}

void LevelGenerator_LazyMode::Turn(int, int d) {
    if (d < 0) {
        DropFront();
        return;
    }
    PlaceObstacleOnFront(Obstacles()[static_cast<std::size_t>(d)], true);
}
