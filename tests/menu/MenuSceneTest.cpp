#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "MenuFixture.h"
#include "menu/BaseRepair.h"
#include "menu/DisplayInfoText.h"
#include "menu/ResetSkills_ShowConfirmation.h"
#include "menu/SkillPreviewTable.h"
#include "menu/UpgradeSkills.h"
#include "menu/WeaponStats1.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "scenes/GameScenes.h"
#include "scenes/MenuScene.h"

using engine::GameObject;

namespace {

// The menu scene as the game builds it.
class MenuSceneTest : public MenuFixture {
protected:
    void SetUp() override {
        GameScenes::RegisterAll();
        ASSERT_TRUE(runtime.LoadSceneNow(MenuScene::kName));
    }
    // Every object of the scene under a canvas in the world.
    std::vector<GameObject*> WorldUi() const {
        std::vector<GameObject*> found;
        for (const auto& object : const_cast<engine::Runtime&>(runtime).scene().objects()) {
            auto* canvas = object->GetComponentInParent<engine::Canvas>();
            if (canvas != nullptr && !canvas->isScreenSpace()) found.push_back(object.get());
        }
        return found;
    }
};

TEST_F(MenuSceneTest, EveryBoardButtonHasAColliderAndAnInfoTextAndAnswersOnlyTheGaze) {
    int buttons = 0;
    for (GameObject* object : WorldUi()) {
        if (auto* graphic = object->GetComponent<engine::Graphic>()) {
            EXPECT_FALSE(graphic->raycastTarget()) << object->name();
        }
        if (object->GetComponent<engine::Button>() == nullptr) continue;
        ++buttons;
        EXPECT_NE(object->GetComponent<engine::Collider>(), nullptr) << object->name();
        auto* info = object->GetComponent<DisplayInfoText>();
        ASSERT_NE(info, nullptr) << object->name();
        EXPECT_FALSE(info->infoText.empty()) << object->name();
        // The first word labels the action button: a word, with no stop or colon stuck to it.
        const std::string_view label = MenuRaycasterSelect::ReturnFirstWord(info->infoText);
        EXPECT_TRUE(!label.empty() && std::isalpha(static_cast<unsigned char>(label.back()))) << object->name();
    }
    // The weapons, the nine upgrades, the buy button; the eleven skills, the three trades and
    // their boards' eight buttons, the base repair and the supply box's three upgrades; the crosshairs;
    // the loadout's three equip buttons.
    EXPECT_EQ(buttons, 7 + 9 + 1 + 11 + 3 + 8 + 1 + 3 + 27 + 3);
}

// An info text is read only where the gaze ray can stop: signs and locks as much as buttons.
TEST_F(MenuSceneTest, EveryInfoTextHasAColliderForTheGazeToMeet) {
    std::vector<DisplayInfoText*> infos;
    runtime.scene().FindObjectsOfType(infos, true);
    ASSERT_FALSE(infos.empty());
    for (DisplayInfoText* info : infos) {
        auto* collider = info->gameObject().GetComponent<engine::Collider>();
        ASSERT_NE(collider, nullptr) << info->name();
        EXPECT_FALSE(collider->isTrigger()) << info->name();
    }
    EXPECT_NE(GameObject::Find("Training Sign")->GetComponent<DisplayInfoText>(), nullptr);
}

TEST_F(MenuSceneTest, ThePistolsPageIsUpASecondAfterTheMenuOpensWithOneIconPerRow) {
    Frames(70);
    EXPECT_EQ(ShopManager::weaponInfo, "GlockInfo");
    WeaponStats1* board = WeaponStats1::Tagged("GlockInfo");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(engine::GameObject::CountWithTag(ShopManager::kSelectedWeaponTag), 1);
    for (const engine::Handle<SetValues_script>* row : {&board->range, &board->damage, &board->recoil, &board->weaponCost}) {
        ASSERT_TRUE(*row);
        EXPECT_EQ((*row)->currencyPlaceHolder->childCount(), 1) << (*row)->name();
    }
}

TEST_F(MenuSceneTest, EachSkillHasOneItemWhoseButtonBuysItsLevel) {
    std::vector<UpgradeSkills*> items;
    runtime.scene().FindObjectsOfType(items, true);
    ASSERT_EQ(items.size(), 11u);
    std::set<SkillTree> skills;
    Player_Data::_powerCores_ToSpendDefault = 11;
    for (UpgradeSkills* item : items) {
        skills.insert(item->thisSkill);
        EXPECT_TRUE(item->skillPreview);
        EXPECT_TRUE(item->sklProps);
        item->GetComponent<engine::Button>()->onClick.Invoke();
        EXPECT_EQ(SkillPreviewTable::LevelOf(item->thisSkill), 1) << item->name();
    }
    EXPECT_EQ(skills.size(), 11u);
    EXPECT_EQ(Player_Data::PowerCores_ToSpend(), 0);
}

TEST_F(MenuSceneTest, AConfirmationBoardOpensAtFullSizeAndFoldsAwayWhenTurnedOff) {
    std::vector<ResetSkills_ShowConfirmation*> trades;
    runtime.scene().FindObjectsOfType(trades, true);
    ASSERT_EQ(trades.size(), 3u);
    for (ResetSkills_ShowConfirmation* trade : trades) {
        SCOPED_TRACE(trade->name());
        GameObject* board = trade->confirmationBoard.get();
        ASSERT_NE(board, nullptr);
        EXPECT_FALSE(board->activeSelf());
        for (int round = 0; round < 2; ++round) {
            trade->EnableBuyShardsBoard();
            Frames(30);
            EXPECT_TRUE(board->activeSelf());
            EXPECT_FLOAT_EQ(board->transform().Find("Face")->localScale().x, 1.0f);
            trade->CancelReset();
            Frames(30);
            EXPECT_FALSE(board->activeSelf());
        }
    }
}

TEST_F(MenuSceneTest, TheBaseRepairHandsAFreePointEveryFiveSeconds) {
    auto* repair = engine::FindObjectOfType<BaseRepair>(true);
    ASSERT_NE(repair, nullptr);
    EXPECT_FLOAT_EQ(repair->repairOneIncrement, 5.0f);
    EXPECT_TRUE(repair->paywallRepair);
    EXPECT_TRUE(repair->timerText);
}

}  // namespace
