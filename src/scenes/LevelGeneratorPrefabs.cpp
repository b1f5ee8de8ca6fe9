/*
 * Puts a fight scene's level generator into the current scene. A shared template makes the object
 * and its component and assigns the parts every mode uses, then each Add method sets what its own
 * mode needs on top or replaces a shared value. The prefabs behind the parts are registered on
 * demand, so a scene need not call Register itself. Only fields are assigned and start objects
 * placed here.
 */
#include "scenes/LevelGeneratorPrefabs.h"

#include "platform/core/Engine.h"
#include "scenes/FieldPieces.h"
#include "scenes/ObstaclePieces.h"
#include "scenes/SceneKit.h"
#include "scenes/WorldMaterials.h"
#include "world/LevelGenerator_HC_Mode.h"
#include "world/LevelGenerator_LazyMode.h"
#include "world/Level_Generator_SinglePlayer.h"

namespace {

// The background reaches well past the far end of the longest field.
constexpr float kBackgroundMiddleZ = 100.0f;

// The tile's registration stands for the whole set, because Register adds field pieces and
// obstacles together. Code that registered the field pieces alone would make this check pass and
// leave the obstacles out.
void EnsureRegistered() {
    if (!engine::Prefab::IsRegistered(FieldPieces::kTile)) LevelGeneratorPrefabs::Register();
}

// Everything every generator is given: the parent of the field, the ground under it, the tile,
// the worlds' obstacles, the edge pieces and the materials.
template <class Generator>
Generator* Fill(const char* name) {
    // Has to come first, since the tile and edge prefabs below are fetched by name.
    EnsureRegistered();
    engine::GameObject* body = SceneKit::Object(name);
    auto* generator = body->AddComponent<Generator>();
    generator->centerOfTheWorld = SceneKit::Object("CenterOfTheWorld");
    generator->backgroundTile = FieldPieces::Background(kBackgroundMiddleZ);
    generator->tilePlane = engine::Prefab(FieldPieces::kTile);
    generator->obstacleCubesForest = ObstaclePieces::Forest();
    generator->obstacleCubesHouses = ObstaclePieces::Houses();
    generator->obstacleCubesRuins = ObstaclePieces::Ruins();
    generator->obstacleCubesBattlefield = ObstaclePieces::Battlefield();
    generator->sideTilesEnding = {engine::Prefab(FieldPieces::kStoneWall), engine::Prefab(FieldPieces::kHedge)};
    generator->tileMaterials = WorldMaterials::All();
    generator->minPropPercentage = LevelGeneratorPrefabs::kMinPropPercentage;
    generator->maxPropPercentage = LevelGeneratorPrefabs::kMaxPropPercentage;
    return generator;
}

}  // namespace

void LevelGeneratorPrefabs::Register() {
    FieldPieces::Register();
    ObstaclePieces::Register();
}

engine::GameObject* LevelGeneratorPrefabs::AddSinglePlayer() {
    auto* generator = Fill<Level_Generator_SinglePlayer>("Level_Generator_SinglePlayer");
    generator->playerStartLocation = engine::Prefab(FieldPieces::kMissionStart);
    return &generator->gameObject();
}

// The platform goes straight into the scene and is not handed to the generator, so no start
// location is set here.
engine::GameObject* LevelGeneratorPrefabs::AddHardCore() {
    auto* generator = Fill<LevelGenerator_HC_Mode>("LevelGenerator_HC_Mode");
    FieldPieces::HardCorePlatform();
    return &generator->gameObject();
}

// Player and zone are stored as given, with no null check here.
engine::GameObject* LevelGeneratorPrefabs::AddLazyMode(engine::GameObject* player, engine::GameObject* zone) {
    auto* generator = Fill<LevelGenerator_LazyMode>("LevelGenerator_LazyMode");
    generator->playerStartLocation = engine::Prefab(FieldPieces::kLazyStart);
    generator->Player = player;
    generator->zone = zone;
    // Replaces the full material set that Fill assigned, so it has to stay after the Fill call.
    generator->tileMaterials = WorldMaterials::Pale();
    // The start area's own ground, under the start copy, coloured with the field.
    engine::GameObject* startTile = SceneKit::Floor(14.0f, 14.0f, -47.3f);
    startTile->name("PlayerStartTile");
    // This overwrites the whole position, so the depth given to Floor is repeated; moving the
    // start area means changing it here too.
    startTile->transform().position({-2.5f, -0.51f, -47.3f});
    generator->playerStartTile = startTile;
    return &generator->gameObject();
}
