/*
 * Checks that messages from the weapon and skill records reach the tips line and leave it on time,
 * and that ResetSkills updates the skill board. A small engine runtime is stepped by hand, so time
 * passes only inside RunFor.
 */
#include "DataFixture.h"
#include "data/TipsOnDemandText.h"
#include "menu/SkillPropertiesValue.h"
#include "platform/ui/Text.h"
#include "platform/core/Engine.h"

using engine::GameObject;

namespace {

class TipLine : public DataFixture {
protected:
    // As a member it is built before SetUp runs, so the runtime exists when the objects are
    // created.
    engine::Runtime runtime;
    TipsOnDemandText* line = nullptr;

    void SetUp() override {
        DataFixture::SetUp();
        GameObject* holder = GameObject::Create("Tips");
        holder->tag("TipsOnDemand");
        line = holder->AddComponent<TipsOnDemandText>();
        line->tipsText = holder->AddComponent<engine::Text>();
    }
    void RunFor(double seconds) {
        // The added half rounds to the nearest frame, since a product such as 3.9 * 100 may land
        // just under the whole number and lose a frame when cut.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) runtime.RunFrame(0.01);
    }
};

TEST_F(TipLine, AMessageStaysFourSecondsAfterTheLastOne) {
    Player_Data::_shardsDefault = 0;
    M4_Data::Range(0.0f);
    EXPECT_EQ(line->shown(), WeaponRecordBase::kShardsShortMessage);
    RunFor(1.0);
    Player_Data::_powerCores_ToSpendDefault = 0;
    Skill_Data::Nuke(0);
    EXPECT_EQ(line->shown(), Skill_Data::kNoCoresMessage);
    // This is 4.9 seconds after the first message and 3.9 after the second, so the first one's
    // four seconds must not clear the newer text.
    RunFor(3.9);
    EXPECT_EQ(line->shown(), Skill_Data::kNoCoresMessage);
    RunFor(0.2);
    EXPECT_EQ(line->shown(), "");
}

TEST_F(TipLine, ResetSkillsRefreshesTheMenusBoardWhileItExists) {
    GameObject* boardObject = GameObject::Create("SkillBoard");
    auto* board = boardObject->AddComponent<SkillPropertiesValue>();
    ASSERT_EQ(SkillPropertiesValue::Instance.get(), board);
    auto* meleeMark = GameObject::Create("MeleeMark")->AddComponent<engine::Text>();
    board->melee = meleeMark;
    // Written directly, so the board knows nothing of it until SkillRefresh, which shows level 2
    // as two dashes.
    Skill_Data::_meleeDefault[0] = 2;
    board->SkillRefresh();
    EXPECT_EQ(meleeMark->text(), "--");
    // The mark empties without a SkillRefresh from the test, so ResetSkills has reached the board
    // through Instance.
    Skill_Data::ResetSkills();
    EXPECT_EQ(meleeMark->text(), "");

    engine::Object::Destroy(boardObject);
    RunFor(0.02);
    EXPECT_TRUE(SkillPropertiesValue::Instance.IsNull());
    Skill_Data::_meleeDefault[0] = 2;
    Skill_Data::ResetSkills();  // no board left: nothing to refresh, no crash
    EXPECT_EQ(Skill_Data::Melee(), 0);
}

}  // namespace
