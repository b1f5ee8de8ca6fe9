/*
 * Builds one tile as a child of the grid, with OnDisableLetGO holding its health, its possible
 * drops and its two particle systems. The drops are named by prefab, so ShardPrefab and
 * PortalCorePickUpPrefab have to be registered before one is made; PortalPrefabs does that before
 * it builds tiles.
 */
#include "scenes/PortalTilePrefab.h"

#include "platform/core/Engine.h"
#include "platform/fx/ParticleSystem.h"
#include "scenes/PortalCorePickUpPrefab.h"
#include "scenes/ShardPrefab.h"
#include "scenes/SkillPrefabKit.h"
#include "world/DestroyPortalTIle.h"
#include "world/OnDisableLetGO.h"

namespace {
constexpr engine::Color kSlab{0.08f, 0.07f, 0.1f, 1.0f};
constexpr engine::Color kGlow{0.75f, 0.35f, 1.0f, 1.0f};
}  // namespace

engine::GameObject* PortalTilePrefab::Build(engine::GameObject& grid, engine::Vector3 localPosition) {
    engine::GameObject* tile = engine::GameObject::Create("PortalTile");
    tile->transform().SetParent(&grid.transform(), false);
    tile->transform().localPosition(localPosition);
    tile->tag(kTag);
    // Both blocks carry the tag as well as the root, so a tag check on any of the three finds a
    // portal tile.
    SkillPrefabKit::Block(&tile->transform(), "Slab", kSlab, {0.0f, 0.1f, 0.0f}, {2.4f, 0.2f, 2.4f})->tag(kTag);
    SkillPrefabKit::Block(&tile->transform(), "GlowingCube", kGlow, {0.0f, 0.7f, 0.0f}, {0.7f, 0.7f, 0.7f})
        ->tag(kTag);
    auto* letGo = tile->AddComponent<OnDisableLetGO>();
    letGo->health = kHealth;
    letGo->spawnables = {engine::Prefab(ShardPrefab::kName), engine::Prefab(PortalCorePickUpPrefab::kName)};

    // Not under the grid either, whose every child is a spawn point; on the ground the grid sinks to.
    engine::GameObject* burst = engine::GameObject::Create("TileBurst");
    engine::Vector3 at = grid.transform().TransformPoint(localPosition);
    // The grid's own height is dropped, and 0.7 matches the cube's centre above the ground. With
    // the grid at z 14, local (-5, 0, 1) gives (-5, 0.7, 15).
    at.y = 0.7f;
    burst->transform().position(at);
    engine::ParticleSystem* blast = SkillPrefabKit::Burst(*burst, kGlow, 40, 6.0f, 0.2f, 1.0f);
    // Kept from playing by itself at the start; it waits to be played through letGo.
    blast->main.playOnAwake = false;
    letGo->explosionOfTileCore = blast;

    engine::GameObject* cleaning = engine::GameObject::Create("Cleaning");
    // Unlike the burst, these motes belong to the tile and go off with it.
    cleaning->transform().SetParent(&tile->transform(), false);
    cleaning->transform().localPosition({0.0f, 1.2f, 0.0f});
    engine::ParticleSystem* motes = SkillPrefabKit::Burst(*cleaning, kGlow, 12, 0.6f, 0.08f, 1.5f);
    motes->main.loop = true;
    letGo->cleaningInProgress = motes;

    tile->AddComponent<DestroyPortalTIle>()->onDisable = letGo;
    return tile;
}
