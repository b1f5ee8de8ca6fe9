/*
 * Loads the menu scene, asks the static bullet pool for a bullet and checks that it refers back to
 * the pool component found by tag. It then loads the data scene and expects the same request to
 * give null. The pool is reached through static state that outlives a runtime, so the fixture
 * resets it both before and after the test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "combat/Bullet_Properties.h"
#include "combat/GameObjectPool_Instantiator.h"
#include "data/DataFixture.h"
#include "data/SceneNames.h"
#include "platform/EngineSetup.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/services/GameServices.h"
#include "platform/services/ScriptedGameServicesClient.h"
#include "scenes/GameScenes.h"

namespace {

// The game's own scenes that fire carry the pool; leaving them leaves no bullet behind.
class GameObjectPoolPrefabTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        GameObjectPool_Instantiator::ResetStaticState();
        engine::GameServices::Install(std::make_unique<engine::ScriptedGameServicesClient>());
        runtime = std::make_unique<engine::Runtime>();
        engine::InstallSubsystems(*runtime, engine::EngineConfig{});
        GameScenes::RegisterAll();
    }
    void TearDown() override {
        // The runtime goes first, so that it is torn down while the services and the pool's static
        // state are still in place.
        runtime.reset();
        engine::GameServices::Install(nullptr);
        GameObjectPool_Instantiator::ResetStaticState();
        DataFixture::TearDown();
    }

    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(GameObjectPoolPrefabTest, TheMenuServesBulletsThatFindTheirHolesAndLeavingItEmptiesThePool) {
    ASSERT_TRUE(runtime->LoadSceneNow(SceneNames::kMenu));
    runtime->RunFrame(1.0 / 60.0);
    engine::GameObject* tagged = engine::GameObject::FindWithTag(GameObjectPool_Instantiator::kTag);
    ASSERT_NE(tagged, nullptr);
    auto* pool = tagged->GetComponent<GameObjectPool_Instantiator>();
    ASSERT_NE(pool, nullptr);
    EXPECT_GE(pool->bulletHoles.size(), 1u);
    engine::GameObject* bullet = GameObjectPool_Instantiator::GetBullet(100.0f, 300.0f, 1.0f, 10, 0);
    ASSERT_NE(bullet, nullptr);
    // Compared by address: a bullet wired to some other pool component would fail here.
    EXPECT_EQ(bullet->GetComponent<Bullet_Properties>()->bulletPropHolePool.get(), pool);

    ASSERT_TRUE(runtime->LoadSceneNow(SceneNames::kData));
    // The arguments are the same as before, so only the change of scene can account for the null.
    EXPECT_EQ(GameObjectPool_Instantiator::GetBullet(100.0f, 300.0f, 1.0f, 10, 0), nullptr);
}

}  // namespace
