/*
 * Hands the grid's children to the active mode's spawner as spawn points, then lowers the grid
 * frame by frame. Registration comes before the sinking starts.
 */
#include "world/DropGrid.h"

#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "data/Scene_Manager.h"
#include "platform/core/GameObject.h"
#include "world/SpawnRules.h"
#include "world/Spawner_LazyMode.h"
#include "world/ZombieSpawner_SP.h"

void DropGrid::Start() {
    RegisterChildren();
    StartCoroutine(Sink());
}

void DropGrid::RegisterChildren() {
    // The lists are static and would keep the last fight's points; this one is emptied in every
    // mode, Lazy Mode's only for its own fight.
    ZombieSpawner_SP::zombieLocationsList.clear();
    const std::string& scene = Scene_Manager::activeSceneName;
    const bool mission = scene == SceneNames::kSinglePlayer;
    const bool lazy = scene == SceneNames::kLazyMode;
    if (lazy) Spawner_LazyMode::zombieLocationsList.clear();
    auto& list = lazy ? Spawner_LazyMode::zombieLocationsList : ZombieSpawner_SP::zombieLocationsList;
    const int tier = Player_Data::Tier();
    for (int i = 0; i < gameObject().childCount(); ++i) {
        engine::GameObject* point = gameObject().child(i);
        if (mission && !SpawnRules::GridAdmits(tier, point->transform().localPosition().z)) {
            point->SetActive(false);
            continue;
        }
        list.emplace_back(point);
    }
}

// Steps 0.1 down per frame, whatever the frame time, until the world height is 0 or less; under an
// unscaled parent, 0.25 takes three steps and ends near -0.05.
engine::Routine DropGrid::Sink() {
    engine::Transform& grid = transform();
    while (grid.position().y > 0.0f) {
        engine::Vector3 local = grid.localPosition();
        local.y -= kSinkStep;
        grid.localPosition(local);
        co_await engine::NextFrame{};
    }
}
