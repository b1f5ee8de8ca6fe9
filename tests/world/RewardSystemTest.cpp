/*
 * Follows one reward pop-up from the kill to the cleared text. DisplayReward pays and shows the
 * score in the same call, then its routine comes back a second later to pay a kill still counted
 * or to clear the text. The icon runs on a separate clock, the animation's end event, and goes
 * sooner. ScoringManager::timesToDisplayAnimation links kills and routines: it is raised before
 * DisplayReward and must be back at 0 when the routines are done.
 */
#include <gtest/gtest.h>

#include <string>

#include "WorldFixture.h"
#include "data/SceneNames.h"
#include "platform/core/Time.h"
#include "scenes/RewardPopUpAnimation.h"
#include "world/RewardSystem.h"
#include "world/RewardSystemAnimation.h"

namespace {

// A pop-up with its two pictures, its text and its animator, in a HardCore fight.
class RewardSystemTest : public WorldFixture {
protected:
    static constexpr double kTick = 0.1;

    void SetUp() override {
        WorldFixture::SetUp();
        Scene_Manager::activeSceneName = SceneNames::kHardCore;
        Load(SceneNames::kHardCore, [this] {
            engine::GameObject* object = engine::GameObject::Create("Reward");
            object->tag(RewardSystem::kTag);
            auto* reward = object->AddComponent<RewardSystem>();
            reward->rewardIcon = object->AddComponent<engine::Image>();
            reward->rewardIconS = {engine::Sprite::Create("body"), engine::Sprite::Create("head")};
            reward->amountOfReward = object->AddComponent<engine::Text>();
            auto* animator = object->AddComponent<engine::Animator>();
            animator->runtimeAnimatorController(RewardPopUpAnimation::Controller());
            reward->rewardAnimation = animator;
            auto* animation = object->AddComponent<RewardSystemAnimation>();
            animation->rewardSysManager = reward;
            this->reward = reward;
            this->animation = animation;
        });
        Frames(1);
    }
    void TearDown() override {
        engine::Time::timeScale(1.0f);
        WorldFixture::TearDown();
    }
    // What the death sequence and the kill operation do.
    void Kill(int index, ZombieType kind) {
        ++ScoringManager::timesToDisplayAnimation;
        reward->DisplayReward(index, kind);
    }
    // Rounds to whole ticks, so 1.05 s becomes 11 ticks, just past the routine's pass at one
    // second.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kTick + 0.5), kTick); }
    std::string Shown() const { return reward->amountOfReward->text(); }

    engine::Handle<RewardSystem> reward;
    engine::Handle<RewardSystemAnimation> animation;
};

TEST_F(RewardSystemTest, AHeadShotIsPaidAndShownAtOnceAndClearedASecondLater) {
    ScoringManager::consecutiveHeadshots = 4;
    const int shards = Player_Data::Shards();
    Kill(1, ZombieType::Walker);
    // A walker's head is worth 15, times the streak of 4.
    EXPECT_EQ(Shown(), "+60");
    EXPECT_EQ(Player_Data::Shards() - shards, 60);
    EXPECT_EQ(reward->rewardIcon->sprite()->name(), "head");
    EXPECT_TRUE(reward->rewardIcon->enabled());
    EXPECT_TRUE(reward->rewardAnimation->GetBool(RewardSystem::kDisplayParameter));
    EXPECT_EQ(ScoringManager::timesToDisplayAnimation, 0);
    Seconds(1.05);
    EXPECT_EQ(Shown(), "");
    // The clearing pass also sets SCORE back to 0, and the unchanged shards below show that it did
    // not pay a second time.
    EXPECT_EQ(ScoringManager::SCORE, 0);
    EXPECT_EQ(Player_Data::Shards() - shards, 60);
}

TEST_F(RewardSystemTest, TwoKillsHalfASecondApartShareTheText) {
    Kill(0, ZombieType::Walker);
    EXPECT_EQ(Shown(), "+5");
    Seconds(0.5);
    Kill(0, ZombieType::Baller);
    EXPECT_EQ(Shown(), "+25");
    // The first kill's routine makes its final pass and clears the second kill's text.
    Seconds(0.55);
    EXPECT_EQ(Shown(), "");
    // The second kill's own last pass falls in this stretch. It finds the text already empty and
    // must not take the count below zero.
    Seconds(0.5);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(ScoringManager::timesToDisplayAnimation, 0);
    EXPECT_EQ(Player_Data::_inLevelKills, 2);
    EXPECT_EQ(Player_Data::KillCount(), 2);
}

TEST_F(RewardSystemTest, APauseHoldsThePopUp) {
    Kill(0, ZombieType::Shooter);
    engine::Time::timeScale(0.0f);
    // Frames go by but game time does not, and the routine waits in game time, so the text
    // outlasts three seconds.
    Seconds(3.0);
    EXPECT_EQ(Shown(), "+10");
    engine::Time::timeScale(1.0f);
    Seconds(1.05);
    EXPECT_EQ(Shown(), "");
}

TEST_F(RewardSystemTest, ACountLeftWithoutARoutineIsPaidByTheNextOneASecondLater) {
    // Kill() raises the count to 2. The first pass pays 5 and leaves 1, the pass a second later
    // pays 5 more for a total of 10, and the third finds 0 and clears the text.
    ++ScoringManager::timesToDisplayAnimation;  // a kill whose pop-up never started
    const int shards = Player_Data::Shards();
    Kill(0, ZombieType::Walker);
    EXPECT_EQ(Player_Data::Shards() - shards, 5);
    Seconds(1.05);
    EXPECT_EQ(Player_Data::Shards() - shards, 10);
    EXPECT_EQ(Shown(), "+5");
    Seconds(1.0);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(ScoringManager::timesToDisplayAnimation, 0);
}

TEST_F(RewardSystemTest, AnUnscoredKillShowsTheLastScore) {
    Kill(0, ZombieType::Baller);
    // A bomber is not scored, so SCORE still holds the baller's 25 and the text repeats it, while
    // the kill count stays at 1.
    Kill(1, ZombieType::Bomber);
    EXPECT_EQ(Shown(), "+25");
    EXPECT_EQ(Player_Data::KillCount(), 1);
}

TEST_F(RewardSystemTest, TheAnimationsEndEventHidesTheIcon) {
    Kill(0, ZombieType::Walker);
    Seconds(0.5);
    EXPECT_TRUE(reward->rewardIcon->enabled());
    // At 0.9 seconds the routine's clearing pass has not come yet, so it must be the animation
    // that hid the icon.
    Seconds(0.4);
    EXPECT_FALSE(reward->rewardIcon->enabled());
    EXPECT_FALSE(reward->rewardAnimation->GetBool(RewardSystem::kDisplayParameter));
}

TEST_F(RewardSystemTest, AnUnknownPictureIndexStillShowsTheScore) {
    // The fixture sets two pictures, so 0 and 1 are the valid indexes. Index 3 must leave the icon
    // without a sprite and still let the text be written.
    Kill(3, ZombieType::Walker);
    EXPECT_EQ(reward->rewardIcon->sprite(), nullptr);
    EXPECT_EQ(Shown(), "+0");
}

}  // namespace
