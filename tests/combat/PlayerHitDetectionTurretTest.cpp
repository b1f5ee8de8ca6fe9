/*
 * Hands struck objects straight to a damaging particle effect and checks what the hit does to the
 * shared player state. Set-up loads a scene with the avatar, the effect and a plain crate, then
 * runs one frame before any strike. Hit points, armour and the death flag are static, so the tests
 * set and read them directly, while death itself shows only after a further frame.
 */
#include <gtest/gtest.h>

#include "AvatarScene.h"
#include "CombatFixture.h"
#include "combat/PlayerHitDetectionTurret.h"
#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "data/Utility_MasterClass.h"

namespace {

// A particle effect that hurts the player, and the avatar it strikes; the struck object is handed
// to the effect as the particle system's collision would.
class PlayerHitDetectionTurretTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        Load(SceneNames::kHardCore, [this] {
            avatar.Build();
            engine::GameObject* effect = engine::GameObject::Create("Sparks");
            turret = effect->AddComponent<PlayerHitDetectionTurret>();
            // Each strike costs 3, so one hit on a full 100 leaves the 97 expected below.
            turret->damageToPlayer = 3;
            engine::GameObject* crate = engine::GameObject::Create("Crate");
            other = crate;
        });
        Frames(1);
    }
    engine::GameObject& Avatar() { return avatar.avatar->gameObject(); }

    AvatarScene avatar;
    engine::Handle<PlayerHitDetectionTurret> turret;
    engine::Handle<engine::GameObject> other;
};

TEST_F(PlayerHitDetectionTurretTest, AStrikeOnThePlayerTakesHitPointsPastTheArmour) {
    // Armour is given so that the test can show it neither absorbs the hit nor wears down.
    Utility_MasterClass::playerArmor = 50;
    turret->OnParticleCollision(Avatar());
    EXPECT_EQ(Player_Data::_hitPoints, 97);
    EXPECT_EQ(Utility_MasterClass::playerArmor, 50);
}

TEST_F(PlayerHitDetectionTurretTest, AStrikeOnTheInvisibleColliderLayerCountsAsThePlayer) {
    // The crate is not the avatar; its layer alone makes it count, and the last but one test shows
    // it ignored without that layer.
    other->layer(PlayerHitDetectionTurret::kInvisibleColliderLayer);
    turret->OnParticleCollision(*other);
    EXPECT_EQ(Player_Data::_hitPoints, 97);
}

TEST_F(PlayerHitDetectionTurretTest, AStrikeOnAnythingElseDoesNothing) {
    turret->OnParticleCollision(*other);
    EXPECT_EQ(Player_Data::_hitPoints, 100);
}

TEST_F(PlayerHitDetectionTurretTest, StrikesThatEmptyTheHitPointsKillThePlayerOnce) {
    Player_Data::_hitPoints = 5;
    // Two strikes take 5 to 2 and then to -1, both within one frame.
    turret->OnParticleCollision(Avatar());
    turret->OnParticleCollision(Avatar());
    // The strike only lowers the points; the death is noticed on the next frame, so the flag must
    // still be false here.
    EXPECT_FALSE(Utility_MasterClass::playerDied);
    Frames(1);
    EXPECT_TRUE(Utility_MasterClass::playerDied);
    EXPECT_EQ(Played(AvatarScene::kDeath), 1);
    // A strike on a dead player must not start the death sound a second time.
    turret->OnParticleCollision(Avatar());
    Frames(2);
    EXPECT_EQ(Played(AvatarScene::kDeath), 1);
}

}  // namespace
