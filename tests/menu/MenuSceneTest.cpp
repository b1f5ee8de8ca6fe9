#include <string>
#include <vector>

#include "MenuFixture.h"
#include "menu/DisplayInfoText.h"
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
    }
    EXPECT_EQ(buttons, 7 + 9 + 1 + 27);  // the weapons, the nine upgrades, the buy button, the crosshairs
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

}  // namespace
