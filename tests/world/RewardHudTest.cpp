/*
 * Joins a real zombie to the reward HUD and checks that a head shot reaches the pop-up, the
 * long-shot line and the animation. The HUD is built before the zombie in the same load, and one
 * frame passes before the links are read. The tests then step time to see the icon go first and
 * the texts later.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "combat/AvatarScene.h"
#include "data/SceneNames.h"
#include "scenes/ZombiePrefab.h"
#include "scenes/RewardHud.h"
#include "world/RewardSystem.h"
#include "world/Zombie_Manager_Script.h"

namespace {

class RewardHudTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Scene_Manager::activeSceneName = SceneNames::kHardCore;
        Load(SceneNames::kHardCore, [this] {
            avatar.Build();
            RewardHud::Build();
            engine::GameObject* root = ZombiePrefab::Build(ZombieType::Walker);
            root->transform().position({0.0f, 0.0f, 80.0f});
            zombie = root->GetComponent<Zombie_Manager_Script>();
        });
        Frames(1);
        reward = engine::GameObject::FindWithTag(RewardSystem::kTag)->GetComponent<RewardSystem>();
    }
    AvatarScene avatar;
    engine::Handle<Zombie_Manager_Script> zombie;
    engine::Handle<RewardSystem> reward;
};

TEST_F(RewardHudTest, AZombieFindsThePopUpAndTheLongShotLine) {
    ASSERT_TRUE(reward);
    EXPECT_EQ(zombie->rewardSys, reward.get());
    ASSERT_TRUE(zombie->longshot);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(RewardHudTest, AHeadShotPopsUpAndTheAnimationHidesTheIconAgain) {
    ScoringManager::consecutiveHeadshots = 2;
    // The call leaves the streak at 2, so a walker's head pays 15 x 2 = 30, and the 80 units of
    // distance count twice as well: 160.
    zombie->ZombiHeadShot();
    EXPECT_EQ(reward->amountOfReward->text(), "+30");
    EXPECT_EQ(reward->rewardIcon->sprite()->name(), "HeadShot");
    EXPECT_TRUE(reward->rewardIcon->enabled());
    EXPECT_EQ(zombie->longshot->text(), "Longshot: 160");
    Frames(5, 0.1);
    EXPECT_TRUE(reward->rewardIcon->enabled());
    // The icon goes between 0.5 and 1.0 seconds, by the animation; the texts are checked after
    // 1.2.
    Frames(5, 0.1);
    EXPECT_FALSE(reward->rewardIcon->enabled());
    EXPECT_FALSE(reward->rewardAnimation->GetBool(RewardSystem::kDisplayParameter));
    Frames(2, 0.1);
    EXPECT_EQ(reward->amountOfReward->text(), "");
    EXPECT_EQ(zombie->longshot->text(), "");
}

}  // namespace
