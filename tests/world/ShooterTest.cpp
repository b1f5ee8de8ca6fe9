/*
 * Times a shooter zombie's fire at the player by counting bullets, and checks the damage and the
 * spread of its aim. Shooter() sets up the arena and must come first in a test; it also notes the
 * bullet counter, so Shots() counts from that moment. Away() and Back() move the player out of
 * sight and back.
 */
#include <gtest/gtest.h>

#include "AttackScene.h"
#include "combat/ZombieBulletProperties.h"
#include "world/ShooterPlayerDetection.h"
#include "world/ShooterShoot.h"

namespace {

// The game's shooter 10 units ahead of the player, facing it; it walks on toward the player,
// who stays in its sight all along.
class ShooterTest : public AttackScene {
protected:
    void Shooter() {
        Arena([this] {
            engine::GameObject* floor = BulletScene::Target("Floor", 0.0f);
            floor->transform().position({0.0f, -0.5f, 0.0f});
            floor->GetComponent<engine::BoxCollider>()->size({40.0f, 1.0f, 40.0f});
            zombie = Zombie({0.0f, ZombiePrefab::HipsHeight(ZombieType::Shooter), 10.0f}, ZombieType::Shooter);
            zombie->transform().rotation(engine::Quaternion::LookRotation(engine::Vector3::back()));
            gun = zombie->GetComponent<ShooterShoot>();
        });
        Back();
        // The counter is static and may not start at 0, so Shots() works with the difference.
        first = GameObjectPool_Instantiator::zombieBulletCounter;
    }
    int Shots() const { return GameObjectPool_Instantiator::zombieBulletCounter - first; }
    void Away() { Avatar().transform().position({0.0f, 0.9f, -60.0f}); }
    void Back() { Avatar().transform().position({0.0f, 0.9f, 0.0f}); }

    engine::Handle<ShooterShoot> gun;
    int first = 0;
};

TEST_F(ShooterTest, ThePlayerInSightDrawsAShotAtOnceTheNextAfterOneSecondThenEveryThree) {
    Shooter();
    // The checks fall at 0.1, 0.95, 1.1, 3.9, 4.2 and 7.2 seconds, on either side of the shots due
    // at about 0, 1, 4 and 7.
    Seconds(0.1f);
    EXPECT_EQ(Shots(), 1);
    Seconds(0.85f);
    EXPECT_EQ(Shots(), 1);
    Seconds(0.15f);
    EXPECT_EQ(Shots(), 2);
    Seconds(2.8f);
    EXPECT_EQ(Shots(), 2);
    Seconds(0.3f);
    EXPECT_EQ(Shots(), 3);
    Seconds(3.0f);
    EXPECT_EQ(Shots(), 4);
}

TEST_F(ShooterTest, StepingOutAndBackInWaitsOutThePause) {
    Shooter();
    Seconds(0.1f);
    ASSERT_EQ(Shots(), 1);
    Away();
    // The player is back at 0.4 seconds. A pause that restarted on sight would fire by 0.7, but
    // the second shot waits for its time at 1.0.
    Seconds(0.3f);
    Back();
    Seconds(0.3f);
    EXPECT_EQ(Shots(), 1);
    Seconds(0.5f);
    EXPECT_EQ(Shots(), 2);
    Away();
    Seconds(4.0f);
    EXPECT_EQ(Shots(), 2);
}

TEST_F(ShooterTest, AShooterThatIsDownFiresNoMore) {
    Shooter();
    zombie->alreadyDown = true;
    Seconds(5.0f);
    EXPECT_EQ(Shots(), 0);
}

TEST_F(ShooterTest, ItsBulletsFlyAtThePlayerAndHurt) {
    Player_Data::_skillTierUnlockedDefault = 3;  // 6 damage at 12 units a second
    Shooter();
    // Ten units at 12 a second take about 0.83 seconds, so the first bullet has landed; the
    // second, fired at 1.0, lands before 2.0.
    Seconds(0.9f);
    EXPECT_EQ(Player_Data::_hitPoints, 100 - 6);
    Seconds(1.1f);
    EXPECT_EQ(Player_Data::_hitPoints, 100 - 12);
}

TEST_F(ShooterTest, TheAimSpreadsAtMostHalfAUnitAside) {
    Shooter();
    // The spread varies from shot to shot, so many are tried. It is sideways only: the height must
    // stay at the player's 0.9.
    for (int i = 0; i < 40; ++i) {
        gun->Shoot();
        const engine::Vector3 aim = gun->bulletSpawn->forward();
        const engine::Vector3 from = gun->bulletSpawn->position();
        // Where the aim line crosses the player's plane z = 0.
        const float t = -from.z / aim.z;
        EXPECT_LE(std::abs(from.x + aim.x * t), ShooterShoot::kSpreadX + 1e-3f);
        EXPECT_NEAR(from.y + aim.y * t, 0.9f, 0.01f);
    }
}

}  // namespace
