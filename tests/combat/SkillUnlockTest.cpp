/*
 * Follows a skill point from the head shot streak to the unlocked skill. The counter watches
 * ScoringManager's streak frame by frame, turns its steps into points and, when one is spent, puts
 * out a pair of boxes. Activating a box shows the matching child of the skill tree. The tier
 * limits which skills a pair may offer. The tests drive the streak and the boxes directly, so no
 * shooting is needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkillScene.h"
#include "combat/ActivateSkill.h"
#include "combat/InGameSkillsManagment_SP.h"
#include "combat/SetNameSKillBox.h"
#include "combat/SkillActivationBoxes.h"
#include "data/Player_Data.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "scenes/SkillBoxesPrefab.h"
#include "scenes/SkillTreeHud.h"
#include "support/CaseName.h"

namespace {

// A streak of n head shots, one a frame.
std::vector<int> Rising(int n) {
    std::vector<int> values;
    // Starts at 1, so a run also begins with a new value when the streak before it ended at 3 or
    // more.
    for (int i = 1; i <= n; ++i) values.push_back(i);
    return values;
}

// The fight's skill tree, its point button and the counter, without the rest of the HUD.
class SkillUnlockTest : public SkillScene {
protected:
    // Builds the tree and the point button under their tags before the counter, so a pair put out
    // later can find both.
    void UnlockFight(int tier) {
        Player_Data::Tier(tier);
        SkillFight([this] {
            engine::GameObject* treeObject = engine::GameObject::Create("Skill Tree");
            treeObject->tag(SkillTreeHud::kTreeTag);
            // The order matters: a skill's number is its place among the children, so child 0 is
            // Health, 1 is Armor and 10 is the Nuke. They start hidden, which here means not yet
            // unlocked.
            for (const char* name : SkillTreeHud::kSkillNames) {
                engine::GameObject* skill = engine::GameObject::Create(name);
                skill->transform().SetParent(&treeObject->transform(), false);
                skill->SetActive(false);
            }
            tree = treeObject;
            engine::GameObject* point = engine::GameObject::Create("Skill Point");
            point->tag(SkillActivationBoxes::kPointButtonTag);
            pointButton = point->AddComponent<engine::Button>();
            engine::GameObject* object = engine::GameObject::Create("Skill Points");
            counter = object->AddComponent<InGameSkillsManagment_SP>();
            counter->skillProgressBar = object->AddComponent<engine::Slider>();
            counter->skillBoxes = engine::Prefab(SkillBoxesPrefab::kName);
            counter->buttonUpgrade = point;
        });
        Frames(1);
    }
    // One frame per streak value.
    void Streaks(const std::vector<int>& values) {
        for (int value : values) {
            ScoringManager::consecutiveHeadshots = value;
            // The counter compares the streak once a frame, so a value must stand for a frame to
            // be noticed. Two changes within one frame would pass as a single step.
            Frames(1);
        }
    }
    // Head shots one after another, n steps of the streak.
    void Steps(int n) { Streaks(Rising(n)); }
    // Returns null when no pair came out. Named gives the first live match, so while an earlier
    // pair is still out the result may be that one.
    SkillActivationBoxes* SpendPoint() {
        counter->SkillButtonPress();
        Frames(1);
        engine::GameObject* pair = Named(SkillBoxesPrefab::kName);
        return pair != nullptr ? pair->GetComponent<SkillActivationBoxes>() : nullptr;
    }
    static std::string LabelOf(const engine::Handle<engine::GameObject>& box) {
        // A destroyed box gives a readable text, so the comparison fails with a message and does
        // not follow an empty handle.
        return box ? box->GetComponent<SetNameSKillBox>()->skillName->text() : std::string("(gone)");
    }

    engine::Handle<engine::GameObject> tree;
    engine::Handle<engine::Button> pointButton;
    engine::Handle<InGameSkillsManagment_SP> counter;
};

struct StreakCase {
    const char* name;
    // Streak values, each held for one frame.
    std::vector<int> streaks;
    int points;
};

class SkillPointStreakTest : public SkillUnlockTest, public ::testing::WithParamInterface<StreakCase> {};

TEST_P(SkillPointStreakTest, EachFrameWithANewStreakValueIsOneStep) {
    UnlockFight(10);
    Streaks(GetParam().streaks);
    EXPECT_EQ(counter->skillPointsAmount, GetParam().points);
}

// The first point costs 3 steps and each further one a step more, so the totals are 3, 7, 12 and
// 18. Six steps therefore still give one point. A jump from 4 to 9 is one step, not five, and a
// repeated value adds none.
INSTANTIATE_TEST_SUITE_P(Streaks, SkillPointStreakTest,
                         ::testing::Values(StreakCase{"OneTwoThreeEarnsThePoint", {1, 2, 3}, 1},
                                           StreakCase{"ABreakDoesNotLoseTheSteps", {1, 2, 0, 1}, 1},
                                           StreakCase{"FourToNineInOneFrameIsOneStep", {4, 9}, 0},
                                           StreakCase{"TheSameValueTwiceIsOneStep", {1, 1, 2, 2}, 0},
                                           StreakCase{"SixStepsAreNotYetTheSecond", Rising(6), 1},
                                           StreakCase{"SevenStepsEarnTwo", Rising(7), 2},
                                           StreakCase{"TwelveStepsEarnThree", Rising(12), 3},
                                           StreakCase{"EighteenStepsEarnFour", Rising(18), 4}),
                         CaseName());

TEST_F(SkillUnlockTest, TheBarGrowsByOneAfterEachPoint) {
    UnlockFight(10);
    Steps(3);
    // In the frame that earns the point the bar is emptied but still has the old maximum of 3. The
    // maximum of 4 is seen once the next steps have been made.
    EXPECT_FLOAT_EQ(counter->skillProgressBar->maxValue(), 3.0f);
    EXPECT_FLOAT_EQ(counter->skillProgressBar->value(), 0.0f);
    Steps(4);
    EXPECT_FLOAT_EQ(counter->skillProgressBar->maxValue(), 4.0f);
}

TEST_F(SkillUnlockTest, ElevenPointsSavedUpStillCount) {
    UnlockFight(10);
    // 3 + 4 + ... + 13 steps.
    Steps(88);
    EXPECT_EQ(counter->skillPointsAmount, 11);
    // One entry per point earned, where 1 marks a point not yet spent. The list has to grow past
    // the number of pairs the tree can offer.
    EXPECT_EQ(counter->achievedLevel.size(), 11u);
    EXPECT_EQ(counter->achievedLevel[10], 1);
}

TEST_F(SkillUnlockTest, AtTierZeroThePairOffersTheHealPackAloneAndTheOtherBoxGoes) {
    UnlockFight(0);
    Steps(3);
    SkillActivationBoxes* pair = SpendPoint();
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(LabelOf(pair->firstSkillBox), "Health");
    // The unused box is only removed with the next frame, so its handle is read after that.
    Frames(1);
    EXPECT_FALSE(pair->secondSkillBox);
    const engine::Vector3 ahead = avatar.avatar->GetPosition() + engine::Vector3{0.0f, 0.0f, 2.0f};
    EXPECT_EQ(pair->transform().position(), ahead);
}

TEST_F(SkillUnlockTest, ShootingTheSecondBoxThenTheFirstGrantsOnlyTheSecond) {
    UnlockFight(10);
    // Two points, so the button still shows with one left while the pair is out.
    Steps(7);
    SkillActivationBoxes* pair = SpendPoint();
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(LabelOf(pair->secondSkillBox), "Armor");
    // One point is left, yet the button is off: a second pair must not come out while this one
    // waits for a choice.
    EXPECT_FALSE(pointButton->interactable());
    pair->secondSkillBox->GetComponent<ActivateSkill>()->Activate();
    // The first box still exists at this moment, so the pair itself must refuse a second choice.
    pair->firstSkillBox->GetComponent<ActivateSkill>()->Activate();
    EXPECT_TRUE(tree->child(1)->activeSelf());
    EXPECT_FALSE(tree->child(0)->activeSelf());
    // Waits out the pick-up and the removal of the pair. The button then returns because the
    // second point is still unspent.
    Seconds(SkillBoxesPrefab::kPickUpSeconds + 1.2f);
    EXPECT_EQ(Named(SkillBoxesPrefab::kName), nullptr);
    EXPECT_TRUE(pointButton->interactable());
}

TEST_F(SkillUnlockTest, APointBeyondTheTierShowsNothingAndStopsTheCountForTheFight) {
    UnlockFight(3);
    // 12 steps are 3 + 4 + 5, so three points. Pairs hold skills 0 and 1, 2 and 3, 4 and 5; at
    // tier 3 the last allowed skill is 3, so the third pair has nothing to offer.
    Steps(12);
    ASSERT_EQ(counter->skillPointsAmount, 3);
    ASSERT_NE(SpendPoint(), nullptr);
    Seconds(0.1f);
    ASSERT_NE(SpendPoint(), nullptr);
    counter->SkillButtonPress();
    EXPECT_TRUE(counter->noTier_DontDisplay);
    // Counting on, 20 steps would have paid for points costing 6 and 7, so a total of 0 shows that
    // the count has stopped.
    Steps(20);
    EXPECT_EQ(counter->skillPointsAmount, 0);
}

TEST_F(SkillUnlockTest, AtTierElevenTheLastPairOffersTheNukeAndNoPlacePastTheTree) {
    UnlockFight(11);
    // Five spent points and one open one stand in for a long fight. The open entry has index 5,
    // and 2 × 5 makes skill 10 the first of its pair; skill 11 would lie past the tree, so its box
    // goes.
    for (int t = 0; t < 5; ++t) counter->achievedLevel.push_back(0);
    counter->achievedLevel.push_back(1);
    counter->skillPointsAmount = 1;
    SkillActivationBoxes* pair = SpendPoint();
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->firstSkill, 10);
    EXPECT_EQ(LabelOf(pair->firstSkillBox), "Nuke");
    Frames(1);
    EXPECT_FALSE(pair->secondSkillBox);
    pair->firstSkillBox->GetComponent<ActivateSkill>()->Activate();
    EXPECT_TRUE(tree->child(10)->activeSelf());
}

}  // namespace
