#include <gtest/gtest.h>

#include <string>

#include "AvatarScene.h"
#include "BulletScene.h"
#include "CombatFixture.h"
#include "combat/ZombieBulletProperties.h"
#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "platform/physics/CapsuleCollider.h"
#include "support/CaseName.h"

namespace {

struct TierCase {
    std::string name;
    int tier;
    int damage;
    float speed;
};

void PrintTo(const TierCase& c, std::ostream* os) { *os << c.name; }

class ZombieBulletTierTest : public ::testing::TestWithParam<TierCase> {};

// The table as the game has it, gaps included: the tiers it skips hit for 20 at their own speed.
TEST_P(ZombieBulletTierTest, TheTierGivesDamageAndSpeed) {
    const TierCase& c = GetParam();
    const ZombieBulletProperties::TierValues values = ZombieBulletProperties::ForTier(c.tier);
    EXPECT_EQ(values.damage, c.damage);
    EXPECT_FLOAT_EQ(values.speed, c.speed);
}

INSTANTIATE_TEST_SUITE_P(Tiers, ZombieBulletTierTest,
                         ::testing::Values(TierCase{"Tier0", 0, 5, 5.0f}, TierCase{"Tier1", 1, 5, 5.0f},
                                           TierCase{"Tier2", 2, 5, 10.0f}, TierCase{"Tier3", 3, 6, 12.0f},
                                           TierCase{"Tier4", 4, 20, 4.0f}, TierCase{"Tier5", 5, 9, 15.0f},
                                           TierCase{"Tier8", 8, 12, 20.0f}, TierCase{"Tier10", 10, 20, 20.0f},
                                           TierCase{"Tier11", 11, 20, 11.0f}, TierCase{"Tier12", 12, 20, 12.0f}),
                         CaseName());

// The avatar stands at the origin with a body that rays see; the pool's zombie bullets are the
// game's own template.
class ZombieBulletPropertiesTest : public CombatFixture {
protected:
    void Range(const std::function<void()>& more = {}) {
        Load(SceneNames::kHardCore, [this, more] {
            avatar.Build();
            BulletScene::GiveBody(avatar.avatar->gameObject());
            range.BuildPool(3);
            if (more) more();
        });
        Frames(1, 0.02);
    }
    // A zombie bullet served by the pool, at that point, flying toward the avatar (along -z).
    static engine::GameObject* Fire(float distance) {
        return BulletScene::TowardOrigin(GameObjectPool_Instantiator::GetZombieBullet(), distance);
    }
    static ZombieBulletProperties& Of(engine::GameObject& bullet) {
        return *bullet.GetComponent<ZombieBulletProperties>();
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 50.0f + 0.5f), 0.02); }

    AvatarScene avatar;
    BulletScene range;
};

TEST_F(ZombieBulletPropertiesTest, ThePoolHoldsThirtyZombieBulletsWaitingUnseen) {
    Range();
    ASSERT_EQ(GameObjectPool_Instantiator::ZombieBulletArray.size(), 30u);
    for (const auto& bullet : GameObjectPool_Instantiator::ZombieBulletArray) {
        ASSERT_TRUE(bullet);
        EXPECT_FALSE(bullet->activeSelf());
        EXPECT_NE(bullet->GetComponent<ZombieBulletProperties>(), nullptr);
    }
}

TEST_F(ZombieBulletPropertiesTest, EachSwitchOnReadsTheTierAgain) {
    Range();
    Player_Data::_skillTierUnlockedDefault = 5;
    engine::GameObject* bullet = Fire(30.0f);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(Of(*bullet).bulletDamage, 9);
    EXPECT_FLOAT_EQ(Of(*bullet).bulletSpeed, 15.0f);
    bullet->SetActive(false);
    Player_Data::_skillTierUnlockedDefault = 4;
    bullet->SetActive(true);
    EXPECT_EQ(Of(*bullet).bulletDamage, 20);
    EXPECT_FLOAT_EQ(Of(*bullet).bulletSpeed, 4.0f);
}

TEST_F(ZombieBulletPropertiesTest, ABulletThatReachesThePlayerHurtsLeavesADustyHoleAndGoesOff) {
    Range();
    Player_Data::_skillTierUnlockedDefault = 2;  // 5 damage at 10 units a second
    engine::GameObject* bullet = Fire(8.0f);
    ASSERT_NE(bullet, nullptr);
    // The ray reaches the player's front 5 units ahead: at 10 units a second, after 0.27 s.
    Seconds(0.24f);
    EXPECT_EQ(Player_Data::_hitPoints, 100);
    Seconds(0.06f);
    EXPECT_EQ(Player_Data::_hitPoints, 95);
    EXPECT_FALSE(bullet->activeSelf());
    engine::GameObject* hole = range.Hole(0);
    EXPECT_TRUE(hole->activeSelf());
    EXPECT_FALSE(BulletScene::DecalShown(*hole));
    EXPECT_TRUE(BulletScene::Dusted(*hole));
    EXPECT_FALSE(BulletScene::Bled(*hole));
    EXPECT_NEAR(hole->transform().position().z, 0.3f, 0.05f);
}

struct SurfaceCase {
    std::string name;
    std::string tag;
    bool stops;
};

void PrintTo(const SurfaceCase& c, std::ostream* os) { *os << c.name; }

class ZombieBulletSurfaceTest : public ZombieBulletPropertiesTest,
                                public ::testing::WithParamInterface<SurfaceCase> {};

// A box with the case's tag between the bullet and the player.
TEST_P(ZombieBulletSurfaceTest, WhatTheBulletMeetsFirstDecidesWhetherItStops) {
    const SurfaceCase& c = GetParam();
    Range([&c] {
        engine::GameObject* box = BulletScene::Target(c.tag, 4.0f);
        box->transform().position({0.0f, 0.0f, 4.0f});
    });
    Player_Data::_skillTierUnlockedDefault = 2;
    engine::GameObject* bullet = Fire(8.0f);
    ASSERT_NE(bullet, nullptr);
    Seconds(0.1f);
    EXPECT_EQ(bullet->activeSelf(), !c.stops);
    EXPECT_EQ(range.Hole(0)->activeSelf(), c.stops);
    Seconds(1.5f);
    // Past a zombie, the bullet still finds the player.
    EXPECT_EQ(Player_Data::_hitPoints, c.stops ? 100 : 95);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, ZombieBulletSurfaceTest,
                         ::testing::Values(SurfaceCase{"Prop", "Prop", true}, SurfaceCase{"Floor", "Floor", true},
                                           SurfaceCase{"ZombieBody", "ZombieBody", false},
                                           SurfaceCase{"ZombieHead", "ZombieHead", false}),
                         CaseName());

TEST_F(ZombieBulletPropertiesTest, ABulletThatMeetsNothingGoesOffAfterFiveSeconds) {
    Range();
    engine::GameObject* bullet = GameObjectPool_Instantiator::GetZombieBullet();
    ASSERT_NE(bullet, nullptr);
    bullet->transform().SetPositionAndRotation({0.0f, 0.0f, 5.0f}, {});  // away from the player
    Seconds(4.9f);
    EXPECT_TRUE(bullet->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(bullet->activeSelf());
}

// A bullet that stopped early and is served again lives its full five seconds: the end of its
// first flight does not cut the second short.
TEST_F(ZombieBulletPropertiesTest, ABulletServedAgainAfterAnEarlyHitLivesAFullFiveSeconds) {
    Range();
    Player_Data::_skillTierUnlockedDefault = 2;
    engine::GameObject* bullet = Fire(2.0f);
    ASSERT_NE(bullet, nullptr);
    Seconds(0.5f);
    ASSERT_FALSE(bullet->activeSelf());
    Seconds(1.5f);
    bullet->SetActive(true);
    bullet->transform().SetPositionAndRotation({0.0f, 0.0f, 5.0f}, {});
    Seconds(4.8f);
    EXPECT_TRUE(bullet->activeSelf());
    Seconds(0.3f);
    EXPECT_FALSE(bullet->activeSelf());
}

TEST_F(ZombieBulletPropertiesTest, TheBulletFliesAlongItsNoseAtItsSpeed) {
    Range();
    Player_Data::_skillTierUnlockedDefault = 3;  // 12 units a second
    engine::GameObject* bullet = GameObjectPool_Instantiator::GetZombieBullet();
    ASSERT_NE(bullet, nullptr);
    bullet->transform().SetPositionAndRotation({0.0f, 0.0f, 5.0f}, {});
    Seconds(1.0f);
    EXPECT_NEAR(bullet->transform().position().z, 17.0f, 0.5f);
    EXPECT_NEAR(bullet->transform().position().x, 0.0f, 1e-3f);
}

}  // namespace
