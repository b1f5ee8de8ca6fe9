/*
 * Assembles the watch tower and registers the builder under its name. The root carries the deck's
 * collider, a body and the health script. Two children serve the climb: a trigger at the foot with
 * the climb script, and a bare marker on top that the script is given as its destination.
 */
#include "scenes/WatchTowerPrefab.h"

#include "combat/PropHealthScript.h"
#include "combat/TowerClimbPlayer.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/BlastEffectPrefab.h"
#include "scenes/SceneKit.h"
#include "scenes/SkillPrefabKit.h"

void WatchTowerPrefab::Register() { engine::Prefab::Register(kName, &Build); }

engine::GameObject* WatchTowerPrefab::Build() {
    constexpr engine::Color kSteel{0.35f, 0.42f, 0.55f, 1.0f};
    engine::GameObject* root = engine::GameObject::Create(kName);
    root->tag("Prop");
    // Two x by two z values give four legs. Each is centred at half the deck height, so with a
    // height of 4 it reaches from 0 to the deck's middle.
    for (float x : {-0.9f, 0.9f})
        for (float z : {-0.9f, 0.9f})
            SkillPrefabKit::Block(&root->transform(), "Leg", kSteel, {x, kDeckHeight / 2.0f, z},
                                  {0.2f, kDeckHeight, 0.2f});
    // The deck's collider sits on the root with a body that does not move, so a bomb's blast
    // finds the tower's health.
    auto* deck = root->AddComponent<engine::BoxCollider>();
    deck->size({2.4f, 0.2f, 2.4f});
    deck->center({0.0f, kDeckHeight, 0.0f});
    SkillPrefabKit::Body(*root, 500.0f, false)->isKinematic(true);
    SkillPrefabKit::Shape(&root->transform(), engine::PrimitiveType::Cube, "Deck", {0.5f, 0.55f, 0.65f, 1.0f},
                          {0.0f, kDeckHeight, 0.0f}, {2.4f, 0.2f, 2.4f});
    // The rail's outer face, 1.15 + 0.05, is flush with the deck's edge at 1.2, on the side away
    // from the ladder.
    SkillPrefabKit::Shape(&root->transform(), engine::PrimitiveType::Cube, "Rail", {0.85f, 0.75f, 0.2f, 1.0f},
                          {0.0f, kDeckHeight + 0.6f, 1.15f}, {2.4f, 0.1f, 0.1f});
    // The ladder's foot: a trigger in front of the legs.
    engine::GameObject* foot = SceneKit::Object("Climb", &root->transform());
    // With the size below, the box spans 0 to 2 in height and -1.8 to -1.0 in z, so it begins
    // exactly at the legs' outer faces (-0.9 - 0.1).
    foot->transform().localPosition({0.0f, 1.0f, -1.4f});
    auto* trigger = foot->AddComponent<engine::BoxCollider>();
    trigger->size({1.2f, 2.0f, 0.8f});
    trigger->isTrigger(true);
    auto* climb = foot->AddComponent<TowerClimbPlayer>();
    engine::GameObject* top = SceneKit::Object("playerPlacer", &root->transform());
    // The deck's top face is at 4.1, so this point at 4.15 clears it by 0.05.
    top->transform().localPosition({0.0f, kDeckHeight + 0.15f, 0.0f});
    climb->playerPlacer = &top->transform();
    auto* health = root->AddComponent<PropHealthScript>();
    health->upgradable = UpgradableProps::WatchTower;
    health->gameObjRoot = root;
    health->explosionDestroyed = engine::Prefab(BlastEffectPrefab::kPropBurst);
    return root;
}
