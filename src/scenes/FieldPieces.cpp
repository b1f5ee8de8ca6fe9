#include "scenes/FieldPieces.h"

#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/Primitive.h"
#include "scenes/PieceKit.h"
#include "scenes/SceneKit.h"
#include "world/PlayerStartSpawner.h"
#include "world/SetMaterial.h"
#include "world/SideWallRandomRotate.h"
#include "world/TileClass.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;

const Color kStone{0.50f, 0.49f, 0.46f};
const Color kHedge{0.13f, 0.30f, 0.12f};
const Color kPad{0.40f, 0.40f, 0.38f};
const Color kMarker{0.85f, 0.75f, 0.20f};
const Color kSteel{0.30f, 0.31f, 0.33f};
const Color kPlank{0.45f, 0.33f, 0.20f};
constexpr float kPlatformHalf = 4.0f;
constexpr float kLipHeight = 0.15f;
constexpr float kGuardHeight = 1.2f;
// The engine's ignore-raycast layer: bullets and the gaze pass it, bodies do not.
constexpr int kShotsPassThrough = 2;
static_assert(1 << kShotsPassThrough == engine::Physics::IgnoreRaycastLayer);

// A wall a tile long across the field's edge, with a stone block that turns at random on top.
GameObject* StoneWall() {
    GameObject* root = PieceKit::Root(FieldPieces::kStoneWall);
    PieceKit::Block(*root, "Wall", kStone, {}, {1.2f, 3.0f, 10.0f});
    GameObject* cap = PieceKit::Part(*root, PrimitiveType::Cube, "Cap", kStone, {0.0f, 3.4f, 0.0f}, {1.0f, 0.8f, 1.0f});
    root->AddComponent<SideWallRandomRotate>()->portalCube = cap;
    PieceKit::Solid(*root, {0.0f, 1.5f, 0.0f}, {1.2f, 3.0f, 10.0f});
    return root;
}

GameObject* Hedge() {
    GameObject* root = PieceKit::Root(FieldPieces::kHedge);
    PieceKit::Block(*root, "Hedge", kHedge, {}, {1.8f, 2.4f, 10.0f});
    PieceKit::Solid(*root, {0.0f, 1.2f, 0.0f}, {1.8f, 2.4f, 10.0f});
    return root;
}

// A pad for the start, its ground coloured by the world, and a marker where the player stands.
GameObject* MissionStart() {
    GameObject* root = PieceKit::Root(FieldPieces::kMissionStart);
    GameObject* point = SceneKit::Object("playerSpawner", &root->transform());
    point->transform().localPosition({0.0f, 1.0f, 0.0f});
    GameObject* ground = PieceKit::Block(*root, "Ground", kPad, {0.0f, 0.0f, 0.0f}, {8.0f, 0.12f, 8.0f});
    PieceKit::Part(*root, PrimitiveType::Cylinder, "Marker", kMarker, {0.0f, 0.14f, 0.0f}, {1.2f, 0.02f, 1.2f});
    root->AddComponent<PlayerStartSpawner>()->playerSpawner = point;
    root->AddComponent<SetMaterial>()->plane = ground;
    return root;
}

// Lazy Mode's start: its first child is the point a scoped player starts at.
GameObject* LazyStart() {
    GameObject* root = PieceKit::Root(FieldPieces::kLazyStart);
    GameObject* point = SceneKit::Object("StartPoint", &root->transform());
    point->transform().localPosition({0.0f, 1.0f, -4.0f});
    GameObject* ground = PieceKit::Block(*root, "Ground", kPad, {0.0f, 0.0f, -2.0f}, {8.0f, 0.12f, 10.0f});
    PieceKit::Part(*root, PrimitiveType::Cylinder, "Marker", kMarker, {0.0f, 0.14f, -4.0f}, {1.2f, 0.02f, 1.2f});
    root->AddComponent<SetMaterial>()->plane = ground;
    return root;
}

}  // namespace

void FieldPieces::Register() {
    engine::Prefab::Register(kTile, Tile);
    engine::Prefab::Register(kStoneWall, StoneWall);
    engine::Prefab::Register(kHedge, Hedge);
    engine::Prefab::Register(kMissionStart, MissionStart);
    engine::Prefab::Register(kLazyStart, LazyStart);
}

// A thin slab a little short of 10 so the seams between tiles show.
GameObject* FieldPieces::Tile() {
    GameObject* tile = engine::CreatePrimitive(PrimitiveType::Cube, kTile, {0.35f, 0.35f, 0.33f});
    tile->transform().localScale({9.8f, 0.1f, 9.8f});
    tile->AddComponent<TileClass>();
    return tile;
}

GameObject* FieldPieces::Background(float middleZ) {
    GameObject* ground = SceneKit::Floor(kBackgroundSide, kBackgroundSide, middleZ);
    ground->name("BackgroundTile");
    // Just under the tiles' tops, so the grid reads over it.
    ground->transform().position({0.0f, -0.52f, middleZ});
    return ground;
}

GameObject* FieldPieces::HardCorePlatform() {
    GameObject* root = PieceKit::Root("HardCorePlatform");
    root->transform().position({0.0f, 0.0f, 118.0f});
    PieceKit::Block(*root, "Deck", kPlank, {0.0f, kPlatformTop - 0.5f, 0.0f}, {2.0f * kPlatformHalf, 0.5f, 2.0f * kPlatformHalf});
    for (float x : {-3.6f, 3.6f}) {
        for (float z : {-3.6f, 3.6f}) PieceKit::Block(*root, "Leg", kSteel, {x, 0.0f, z}, {0.5f, kPlatformTop - 0.5f, 0.5f});
    }
    PieceKit::Solid(*root, {0.0f, kPlatformTop - 0.25f, 0.0f}, {2.0f * kPlatformHalf, 0.5f, 2.0f * kPlatformHalf});
    // A low lip round the edge that hides nothing below; the guard that keeps the player up there
    // is unseen and on the layer that shots and the gaze pass through, so the zombies under the
    // platform can be seen and shot from its edge.
    for (float side : {-kPlatformHalf, kPlatformHalf}) {
        PieceKit::Block(*root, "Lip", kSteel, {0.0f, kPlatformTop, side}, {2.0f * kPlatformHalf, kLipHeight, 0.2f});
        PieceKit::Block(*root, "Lip", kSteel, {side, kPlatformTop, 0.0f}, {0.2f, kLipHeight, 2.0f * kPlatformHalf});
    }
    GameObject* guard = SceneKit::Object("Platform Guard", &root->transform());
    guard->layer(kShotsPassThrough);
    for (float side : {-kPlatformHalf, kPlatformHalf}) {
        PieceKit::Solid(*guard, {0.0f, kPlatformTop + kGuardHeight / 2.0f, side}, {2.0f * kPlatformHalf, kGuardHeight, 0.2f});
        PieceKit::Solid(*guard, {side, kPlatformTop + kGuardHeight / 2.0f, 0.0f}, {0.2f, kGuardHeight, 2.0f * kPlatformHalf});
    }
    return root;
}
