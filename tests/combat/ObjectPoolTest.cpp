/*
 * Checks the pool that hands out ready-made bullets and bullet holes: how it is filled, in which
 * order it serves, what it wipes from a bullet it takes back, and what outlives its scene. Range
 * loads a fresh scene with a pool, and the tests then ask the static getters and translate the
 * bullets they get into pool positions with IndexOf. The bullet array and counters are static, so
 * calling Range twice in a test shows what a new pool resets.
 */
#include <gtest/gtest.h>

#include "BulletScene.h"
#include "CombatFixture.h"
#include "data/SceneNames.h"

namespace {

class ObjectPoolTest : public CombatFixture {
protected:
    // Each call loads the scene anew, which replaces the pool. The single step of 0.02 s lets the
    // new pool start before it is used.
    void Range(int holeAmount = 3) {
        Load(SceneNames::kSinglePlayer, [this, holeAmount] { scene.BuildPool(holeAmount); });
        Frames(1, 0.02);
    }
    // Finds a bullet by identity, not by its values, and gives -1 for one that is not in the pool.
    static int IndexOf(const engine::GameObject* bullet) {
        const auto& pool = GameObjectPool_Instantiator::bulletsArray;
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (pool[i].get() == bullet) return static_cast<int>(i);
        return -1;
    }

    BulletScene scene;
};

TEST_F(ObjectPoolTest, EveryBulletAndHoleIsMadeAtTheStartAndWaitsInactive) {
    Range(4);
    ASSERT_EQ(GameObjectPool_Instantiator::bulletsArray.size(), 30u);
    ASSERT_EQ(scene.pool->bulletHoles.size(), 4u);
    // The counter starts on the last index, 3 for 4 holes.
    EXPECT_EQ(scene.pool->holeCounter, 3);
    for (const auto& bullet : GameObjectPool_Instantiator::bulletsArray) {
        ASSERT_TRUE(bullet);
        EXPECT_FALSE(bullet->activeSelf());
        EXPECT_NEAR(bullet->transform().position().y, -4.0f, 1e-5f);
    }
    for (const auto& hole : scene.pool->bulletHoles) EXPECT_NEAR(hole->transform().position().y, -5.0f, 1e-5f);
}

TEST_F(ObjectPoolTest, BulletsAreServedRoundRobinFromIndexOneWithTheirValues) {
    Range();
    std::vector<int> served;
    // One request more than the 30 bullets, so the order wraps. The first request gets index 1,
    // the 30th gets index 0 and the 31st index 1 again. That last bullet must now carry damage 31
    // and speed 81 in place of its earlier 1 and 51.
    for (int request = 1; request <= 31; ++request) {
        engine::GameObject* bullet = GameObjectPool_Instantiator::GetBullet(50.0f + request, 300.0f, 1.5f, request, 2);
        ASSERT_NE(bullet, nullptr);
        EXPECT_TRUE(bullet->activeSelf());
        const auto* values = bullet->GetComponent<Bullet_Properties>();
        EXPECT_EQ(values->bulletDamage, request);
        EXPECT_FLOAT_EQ(values->bulletSpeed, 50.0f + request);
        EXPECT_FLOAT_EQ(values->bulletRange, 300.0f);
        EXPECT_FLOAT_EQ(values->stoppingPower, 1.5f);
        EXPECT_EQ(values->bulletPenetration, 2);
        served.push_back(IndexOf(bullet));
    }
    EXPECT_EQ(served[0], 1);
    EXPECT_EQ(served[29], 0);
    EXPECT_EQ(served[30], 1);
}

TEST_F(ObjectPoolTest, ABulletTakenOverInFlightLeavesWithoutItsOldSpinTrailOrHits) {
    Range();
    engine::GameObject* first = BulletScene::Fire(100.0f, 10, 0);
    Frames(3, 0.02);
    auto* properties = first->GetComponent<Bullet_Properties>();
    // Leaves marks of a flight on the bullet by hand, so that the zeros and defaults expected
    // later can only come from a reset.
    properties->rigidBullet->angularVelocity({3.0f, 0.0f, 0.0f});
    properties->zombieIDNumber = 7;
    properties->hitsomething = true;
    Frames(2, 0.02);
    // Without points in the trail here, the empty trail expected after the takeover would prove
    // nothing.
    ASSERT_GT(properties->trail->positionCount(), 0);
    ScoringManager::consecutiveHeadshots = 3;
    // Firing all the other player bullets brings the turn back to the first one, which the next
    // shot takes while it is still in flight.
    for (int i = 0; i < GameObjectPool_Instantiator::kPlayerBullets - 1; ++i) BulletScene::Fire(100.0f, 10, -1);
    engine::GameObject* again = BulletScene::Fire(100.0f, 10, 0);
    ASSERT_EQ(again, first);
    EXPECT_EQ(properties->rigidBullet->angularVelocity().magnitude(), 0.0f);
    EXPECT_EQ(properties->rigidBullet->velocity().magnitude(), 0.0f);
    EXPECT_EQ(properties->trail->positionCount(), 0);
    EXPECT_EQ(properties->zombieIDNumber, -1);
    EXPECT_FALSE(properties->hitsomething);
    // No disable ran, so the takeover left the streak alone.
    EXPECT_EQ(ScoringManager::consecutiveHeadshots, 3);
}

TEST_F(ObjectPoolTest, OnceThePoolIsGoneTheGettersGiveNothing) {
    Range();
    ASSERT_NE(GameObjectPool_Instantiator::GetBullet(1.0f, 1.0f, 1.0f, 1, 0), nullptr);
    Load(SceneNames::kMenu, [] {});
    // The getters are static and can be called with no pool in the scene. They must then return
    // null, and the array must not keep bullets of the scene that was left.
    EXPECT_EQ(GameObjectPool_Instantiator::GetBullet(1.0f, 1.0f, 1.0f, 1, 0), nullptr);
    EXPECT_EQ(GameObjectPool_Instantiator::GetZombieBullet(), nullptr);
    EXPECT_EQ(GameObjectPool_Instantiator::GetPortalBullet(), nullptr);
    EXPECT_TRUE(GameObjectPool_Instantiator::bulletsArray.empty());
}

TEST_F(ObjectPoolTest, ANewScenesPoolStartsItsPlayerCounterAfresh) {
    Range();
    for (int i = 0; i < 5; ++i) GameObjectPool_Instantiator::GetBullet(1.0f, 1.0f, 1.0f, 1, -1);
    GameObjectPool_Instantiator::zombieBulletCounter = 4;
    Range();
    // After five requests the old counter would have led to index 6, so index 1 shows the restart.
    // The zombie bullet counter is not part of that reset and keeps its 4.
    EXPECT_EQ(IndexOf(GameObjectPool_Instantiator::GetBullet(1.0f, 1.0f, 1.0f, 1, -1)), 1);
    EXPECT_EQ(GameObjectPool_Instantiator::zombieBulletCounter, 4);
}

TEST_F(ObjectPoolTest, NoHolesAskedForStillMakesOne) {
    Range(0);
    ASSERT_EQ(scene.pool->bulletHoles.size(), 1u);
    EXPECT_EQ(scene.pool->holeCounter, 0);
    scene.pool->PlaceHole({1.0f, 0.0f, 0.0f}, engine::Vector3::up(), nullptr,
                          GameObjectPool_Instantiator::Mark::Dirt, true);
    // With a single hole the counter has nowhere else to go, so placing a mark must leave it at 0
    // and not step outside the array.
    EXPECT_EQ(scene.pool->holeCounter, 0);
    EXPECT_TRUE(scene.Hole(0)->activeSelf());
}

}  // namespace
