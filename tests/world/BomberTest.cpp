#include <gtest/gtest.h>

#include <vector>

#include "ZombieScene.h"
#include "combat/ExplodeTheZomberBomb.h"
#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "data/Utility_MasterClass.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "world/ZombieAttack.h"

namespace {

// The bomber as the fights spawn it, on a floor, with the player at the origin.
class BomberTest : public ZombieScene {
protected:
    void Field(std::function<void()> zombies) {
        Fight(SceneNames::kSinglePlayer, [this, zombies] {
            engine::GameObject* floor = engine::GameObject::Create("Floor");
            floor->transform().position({0.0f, -0.5f, 0.0f});
            floor->AddComponent<engine::BoxCollider>()->size({200.0f, 1.0f, 200.0f});
            auto* body = avatar.avatar->gameObject().AddComponent<engine::CapsuleCollider>();
            body->height(1.8f);
            body->radius(0.4f);
            body->center({0.0f, 0.9f, 0.0f});
            zombies();
        });
    }
    static Zombie_Manager_Script* Standing(ZombieType kind, float x, float z) {
        return Zombie({x, ZombiePrefab::HipsHeight(kind), z}, kind);
    }
    static ExplodeTheZomberBomb* BombOf(Zombie_Manager_Script& bomber) {
        return bomber.GetComponentInChildren<ExplodeTheZomberBomb>();
    }
    static int PlayerHealth() { return Player_Data::_hitPoints + Utility_MasterClass::playerArmor; }

    engine::Handle<Zombie_Manager_Script> bomber;
};

// What a bullet on the bomb does: one burst that hurts the zombies beside it, not those beyond
// its reach, and the bomb goes 5 s later while the bomber walks on.
TEST_F(BomberTest, AShotBombBurstsOnceAndHurtsTheZombiesWithinItsReach) {
    engine::Handle<Zombie_Manager_Script> beside, beyond;
    Field([&] {
        bomber = Standing(ZombieType::Bomber, 0.0f, 30.0f);
        beside = Standing(ZombieType::Walker, 3.0f, 30.0f);
        beyond = Standing(ZombieType::Walker, 12.0f, 30.0f);
    });
    Frames(2);
    engine::Handle<ExplodeTheZomberBomb> bomb = BombOf(*bomber);
    ASSERT_TRUE(bomb);
    EXPECT_TRUE(bomb->gameObject().CompareTag(ExplodeTheZomberBomb::kTag));
    ASSERT_TRUE(bomb->particleExplosion);
    EXPECT_FALSE(bomb->particleExplosion->activeSelf());
    bomb->ExplodeZBomb();
    bomb->ExplodeZBomb();
    EXPECT_EQ(bomb->blasts, 1);
    EXPECT_EQ(beside->zombieHealth, 100 - ExplodeTheZomberBomb::kZombieDamage);
    EXPECT_EQ(bomber->zombieHealth, 100 - ExplodeTheZomberBomb::kZombieDamage);
    EXPECT_EQ(beyond->zombieHealth, 100);
    ASSERT_TRUE(bomb->particleExplosion);
    EXPECT_TRUE(bomb->particleExplosion->activeSelf());
    EXPECT_EQ(bomb->particleExplosion->transform().parent(), nullptr);
    Frames(260, 0.02);
    EXPECT_FALSE(bomb);
    EXPECT_TRUE(bomber);
    EXPECT_FALSE(bomber->alreadyDown);
}

// Walking into the player, the bomb bursts against them once, for 50 less the whole distance.
TEST_F(BomberTest, ABomberThatReachesThePlayerBurstsAgainstThemOnce) {
    Field([&] { bomber = Standing(ZombieType::Bomber, 0.0f, 5.0f); });
    Frames(1);
    engine::Handle<ExplodeTheZomberBomb> bomb = BombOf(*bomber);
    ASSERT_TRUE(bomb);
    // Its bites, which land too, hurt nothing here.
    std::vector<ZombieAttack*> bites;
    bomber->gameObject().GetComponentsInChildren<ZombieAttack>(bites);
    for (ZombieAttack* bite : bites) bite->damageInfliction = 0;
    Player_Data::_hitPoints = 1000;
    int before = PlayerHealth();
    int lost = 0;
    for (int i = 0; i < 400 && bomb && bomb->blasts == 0; ++i) {
        before = PlayerHealth();
        Frames(1, 0.02);
        lost = before - PlayerHealth();
    }
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->blasts, 1);
    EXPECT_TRUE(bomb->playerDamageTaken);
    EXPECT_GE(lost, ExplodeTheZomberBomb::kPlayerDamageAtZero - 10);
    EXPECT_LE(lost, ExplodeTheZomberBomb::kPlayerDamageAtZero - 1);
    Frames(100, 0.02);
    EXPECT_EQ(bomb ? bomb->blasts : 1, 1);
}

}  // namespace
