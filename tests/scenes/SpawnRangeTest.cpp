#include <gtest/gtest.h>

#include <vector>

#include "data/SceneNames.h"
#include "platform/core/Random.h"
#include "scenes/GameScenes.h"
#include "world/Spawner_LazyMode.h"
#include "world/WorldFixture.h"
#include "world/ZombieSpawner_HC.h"
#include "world/ZombieSpawner_SP.h"

namespace {

// The spawn range played headless from a seed: where each zombie stands after a while of play.
class SpawnRangeTest : public WorldFixture {
protected:
    struct Run {
        std::vector<engine::Vector3> zombies;    // where their hips are
        std::vector<engine::Vector3> spawnedAt;  // where their roots rose
        int missions = 0;
        int lazy = 0;
        int hardCore = 0;
    };

    Run Play(std::uint32_t seed, float seconds) {
        // A fresh runtime for every run; the old one goes first.
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>();
        engine::InstallSubsystems(*runtime, engine::EngineConfig{});
        ResetWorld();
        engine::Random::InitState(seed);
        GameScenes::RegisterAll();
        EXPECT_TRUE(runtime->LoadSceneNow(SceneNames::kSpawnRange));
        Frames(static_cast<int>(seconds * 30.0f), 1.0 / 30.0);
        Run run;
        for (engine::GameObject* root : engine::GameObject::FindGameObjectsWithTag(Zombie_Manager_Script::kRootTag)) {
            auto* manager = root->GetComponent<Zombie_Manager_Script>();
            const engine::Vector2 at = manager->GetX_Z_Coordinates();
            run.zombies.push_back({at.x, 0.0f, at.y});
            run.spawnedAt.push_back(root->transform().position());
        }
        run.missions = engine::FindObjectOfType<ZombieSpawner_SP>()->totalZombieCounter;
        run.lazy = engine::FindObjectOfType<Spawner_LazyMode>()->totalZombieCounter;
        run.hardCore = ZombieSpawner_HC::Instance->totalZombieCounter;
        return run;
    }
};

TEST_F(SpawnRangeTest, EachModesSpawnerPlacesZombiesThatWalkTowardsThePlayer) {
    const Run run = Play(7, 24.0f);
    EXPECT_GE(run.missions, 2);
    EXPECT_GE(run.lazy, 3);
    EXPECT_GE(run.hardCore, 4);
    ASSERT_GE(run.zombies.size(), 6u);
    // The player stands at the origin; every zombie is nearer to it than where it rose.
    for (std::size_t i = 0; i < run.zombies.size(); ++i) {
        const engine::Vector3 rose{run.spawnedAt[i].x, 0.0f, run.spawnedAt[i].z};
        EXPECT_NEAR(rose.magnitude(), 18.0f, 11.0f);
        EXPECT_LT(run.zombies[i].magnitude(), rose.magnitude() - 2.0f);
    }
}

TEST_F(SpawnRangeTest, TheSameSeedPlaysTheSameField) {
    const Run first = Play(11, 16.0f);
    const Run second = Play(11, 16.0f);
    ASSERT_EQ(first.zombies.size(), second.zombies.size());
    for (std::size_t i = 0; i < first.zombies.size(); ++i) {
        EXPECT_NEAR(first.zombies[i].x, second.zombies[i].x, 1e-3f);
        EXPECT_NEAR(first.zombies[i].z, second.zombies[i].z, 1e-3f);
    }
}

}  // namespace
