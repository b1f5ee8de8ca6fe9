#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "MenuFixture.h"
#include "combat/WeaponChange_Script.h"
#include "menu/BaseRepair.h"
#include "menu/DisplayInfoText.h"
#include "menu/ResetSkills_ShowConfirmation.h"
#include "menu/SkillPreviewTable.h"
#include "menu/UpgradeSkills.h"
#include "menu/WeaponStats1.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GameScenes.h"
#include "scenes/MenuScene.h"
#include "scenes/MenuTrainingZone.h"
#include "scenes/WeaponSilhouettes.h"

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
        // The method is const but the scene is reached through a non-const runtime, hence the
        // cast. The pointers handed back are borrowed from the scene and must not outlive it.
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
    // 70 frames are about 1.17 seconds at 60 a second, a little past the moment the page is due.
    Frames(70);
    EXPECT_EQ(ShopManager::weaponInfo, "GlockInfo");
    WeaponStats1* board = WeaponStats1::Tagged("GlockInfo");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(engine::GameObject::CountWithTag(ShopManager::kSelectedWeaponTag), 1);
    for (const engine::Handle<SetValues_script>* row : {&board->range, &board->damage, &board->recoil, &board->weaponCost}) {
        ASSERT_TRUE(*row);
        // Exactly one child: icons left over from an earlier filling of the row would raise the
        // count.
        EXPECT_EQ((*row)->currencyPlaceHolder->childCount(), 1) << (*row)->name();
    }
}

TEST_F(MenuSceneTest, EachSkillHasOneItemWhoseButtonBuysItsLevel) {
    std::vector<UpgradeSkills*> items;
    runtime.scene().FindObjectsOfType(items, true);
    ASSERT_EQ(items.size(), 11u);
    std::set<SkillTree> skills;
    // Eleven cores for eleven skills: the balance of 0 at the end shows that the eleven presses
    // together spent eleven.
    Player_Data::_powerCores_ToSpendDefault = 11;
    for (UpgradeSkills* item : items) {
        skills.insert(item->thisSkill);
        EXPECT_TRUE(item->skillPreview);
        EXPECT_TRUE(item->sklProps);
        item->GetComponent<engine::Button>()->onClick.Invoke();
        // Two items for one skill would bring the second reading to 2, so this also catches a
        // duplicate.
        EXPECT_EQ(SkillPreviewTable::LevelOf(item->thisSkill), 1) << item->name();
    }
    // A set drops repeats, so a size of 11 means that no two items share a skill.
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
        // The second round shows that folding away leaves the board able to open at full size
        // again.
        for (int round = 0; round < 2; ++round) {
            trade->EnableBuyShardsBoard();
            // Half a second lets the opening finish before the scale is read; the same wait
            // follows the cancel.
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
    // Just the settings and links are read here; no repair time is run.
    auto* repair = engine::FindObjectOfType<BaseRepair>(true);
    ASSERT_NE(repair, nullptr);
    EXPECT_FLOAT_EQ(repair->repairOneIncrement, 5.0f);
    EXPECT_TRUE(repair->paywallRepair);
    EXPECT_TRUE(repair->timerText);
}

}  // namespace

namespace {

// The lowest screen height, in pixels, of an element of the menu's screen canvas.
float BottomOnScreen(GameObject* element) {
    if (element == nullptr) return -1.0f;
    float bottom = 1e9f;
    for (const engine::Vector3& corner : engine::RectTransform::Of(*element).GetWorldCorners())
        bottom = std::min(bottom, corner.y);
    return bottom;
}

}  // namespace

// Looking straight ahead from where the path reaches the pad and from its middle, the red sign
// stands whole below the title and the training line across the top of the screen.
TEST_F(MenuSceneTest, TheTrainingSignStandsBelowTheScreensTitleSeenFromThePad) {
    Frames(1);
    // The training line is the training canvas's first child, hidden until the pad is reached.
    GameObject* trainingCanvas = GameObject::Find("Training Canvas");
    ASSERT_NE(trainingCanvas, nullptr);
    engine::Transform* title = GameObject::Find("Menu Canvas")->transform().Find("Title");
    ASSERT_NE(title, nullptr);
    const float topBand = std::min(BottomOnScreen(&title->gameObject()), BottomOnScreen(trainingCanvas->child(0)));
    ASSERT_GT(topBand, 500.0f);
    GameObject* sign = GameObject::Find("Training Sign");
    ASSERT_NE(sign, nullptr);
    const engine::Vector3 centre = sign->transform().position();
    const engine::Vector3 half = sign->transform().localScale() * 0.5f;
    struct Stand {
        const char* name;
        float z;
    };
    const float padZ = MenuTrainingZone::kPadCentre.z;
    for (const Stand& stand : {Stand{"the pad's near edge", padZ + MenuTrainingZone::kPadSide / 2.0f},
                               Stand{"the pad's middle", padZ}}) {
        SCOPED_TRACE(stand.name);
        engine::Camera* view = engine::Camera::main();
        ASSERT_NE(view, nullptr);
        view->transform().position({0.0f, 1.7f, stand.z});
        view->transform().rotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
        for (float side : {-1.0f, 1.0f}) {
            const engine::Vector3 top = centre + engine::Vector3{side * half.x, half.y, half.z};
            const engine::Vector3 onScreen = view->WorldToScreenPoint(top);
            EXPECT_GT(onScreen.z, 0.0f) << "the sign is behind the view";
            EXPECT_LT(onScreen.y, topBand);
        }
    }
}

// A fresh game holds no weapon: the three icons say so, in the picture's own colours.
TEST_F(MenuSceneTest, TheSlotIconsOfAFreshGameShowThreeEmptySlots) {
    Frames(2);
    for (const char* tag : {WeaponChange_Script::kPrimaryIconTag, WeaponChange_Script::kSecondaryIconTag,
                            WeaponChange_Script::kSpareIconTag}) {
        SCOPED_TRACE(tag);
        GameObject* icon = GameObject::FindWithTag(tag);
        ASSERT_NE(icon, nullptr);
        auto* image = icon->GetComponent<engine::Image>();
        ASSERT_NE(image->sprite(), nullptr);
        EXPECT_EQ(image->sprite()->name(), WeaponSilhouettes::kEmptyName);
        EXPECT_EQ(image->color(), engine::Color::white());
    }
}
