/*
 * Opens the menu scene for a player with chosen progress and checks the remaining locks, the
 * crosshair wall, the announcement of a new tier and a tap on the HardCore button. Progress is
 * written to Player_Data first; Open() then copies it into the tier manager's static fields, loads
 * the scene and runs one frame. That order matters: a tier written after Open() is a change the
 * running manager notices, which the announcement test relies on.
 */
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "combat/Reticles_MasterList.h"
#include "menu/CrossHair_Item_Info.h"
#include "menu/SetImageReticleCanvas.h"
#include "menu/ShowUnlockerTier_Manager.h"
#include "menu/Unlocker_Menu.h"
#include "scenes/GameScenes.h"
#include "scenes/MenuScene.h"
#include "support/CaseName.h"

using engine::GameObject;

namespace {

// The progress boards in the menu scene as the game builds it.
class MenuProgressSceneTest : public MenuFixture {
protected:
    // ResetMenu() in the base does not cover these two classes. Their static state would otherwise
    // carry over into the next test.
    ~MenuProgressSceneTest() override {
        ShowUnlockerTier_Manager::ResetStaticState();
        Unlocker_Menu::ResetStaticState();
    }
    void Open() {
        // The manager starts level with the player, so progress set before Open() is no difference
        // for it to find.
        ShowUnlockerTier_Manager::currentTier = Player_Data::Tier();
        ShowUnlockerTier_Manager::currentPortalCores = Player_Data::PowerCores();
        GameScenes::RegisterAll();
        ASSERT_TRUE(runtime.LoadSceneNow(MenuScene::kName));
        Frames(1);
    }
    // Names keep the order in which the search finds the locks, and the tests compare whole lists,
    // so a change of order fails too.
    static std::vector<std::string> Locks() {
        std::vector<Unlocker_Menu*> found;
        engine::Runtime::Current().scene().FindObjectsOfType(found);
        std::vector<std::string> names;
        for (Unlocker_Menu* lock : found) names.push_back(lock->name());
        return names;
    }
};

TEST_F(MenuProgressSceneTest, ANewPlayerFindsHardCoreAndTwoCrosshairRowsLocked) {
    Open();
    EXPECT_EQ(Locks(), (std::vector<std::string>{"Crosshair Row Lock 2", "Crosshair Row Lock 3", "HardCore Lock"}));
    // Three listeners, as many as the locks still standing.
    EXPECT_EQ(ShowUnlockerTier_Manager::OnRefreshUnlockers.listenerCount(), 3);
}

TEST_F(MenuProgressSceneTest, AMissionThreeCoresAndTierElevenOpenEveryLock) {
    Player_Data::Mission(1);
    for (int i = 0; i < 3; ++i) Player_Data::PowerCores(0);
    Player_Data::Tier(11);
    Open();
    EXPECT_EQ(Locks(), std::vector<std::string>{});
}

TEST_F(MenuProgressSceneTest, TheWallSellsEveryCrosshairOfTheMasterListWithTheFirstOwned) {
    Open();
    Reticles_MasterList* master = Reticles_MasterList::Find();
    ASSERT_NE(master, nullptr);
    std::vector<CrossHair_Item_Info*> items;
    runtime.scene().FindObjectsOfType(items);
    ASSERT_EQ(items.size(), master->_crosshairList.size());
    for (CrossHair_Item_Info* item : items) {
        // The id indexes both the price list and the crosshair list, so the order in which the
        // items were found does not matter.
        const int id = item->ID_Cross();
        EXPECT_EQ(item->crossPrice, master->_crossHairPrice[id]);
        EXPECT_GE(item->crossPrice, 0);
        // Crosshair 0 is the owned one and shows words; another id with a price of 250 would show
        // "Z250".
        EXPECT_EQ(item->priceText->text(), id == 0 ? "Got it" : "Z" + std::to_string(item->crossPrice)) << id;
        // The scopes' zoom reads each name's first letter.
        const char first = master->_crosshairList[id]->name()[0];
        EXPECT_TRUE(first == 'R' || first == 'S' || first == 'A') << master->_crosshairList[id]->name();
    }
    GameObject* preview = GameObject::FindWithTag(SetImageReticleCanvas::kTag);
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->transform().GetChild(0)->gameObject().activeSelf());
}

TEST_F(MenuProgressSceneTest, AWonTierIsAnnouncedOnTheScreenForFourSeconds) {
    Open();
    Player_Data::Tier(3);
    // At 60 frames a second this is two seconds and two spare frames, after which the panel must
    // be up.
    Frames(2 * 60 + 2);
    ShowUnlockerTier_Manager* manager = ShowUnlockerTier_Manager::Instance.get();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->panelAnimatedTiers->activeSelf());
    EXPECT_EQ(manager->tier->text(), "Tier 3");
    // A further 246 frames, just over four seconds, take the panel past its time on the screen.
    Frames(4 * 60 + 2);
    EXPECT_FALSE(manager->panelAnimatedTiers->activeSelf());
}

// A tap on the HardCore button (docs/controls.md): the lock over it takes the press until tier 11.
struct HardCoreCase {
    const char* name;
    int tier;
    // The whole message expected after the tap, compared exactly.
    const char* tipLine;
};

class HardCoreLockTest : public MenuProgressSceneTest, public ::testing::WithParamInterface<HardCoreCase> {};

TEST_P(HardCoreLockTest, TheLockTakesThePressUntilTheTierOpensIt) {
    Player_Data::Tier(GetParam().tier);
    Open();
    Frames(60);
    // Whatever was announced during the first second is thrown away, so the message read at the
    // end can come from the tap alone.
    TakeMessage();
    // Down and up share the same id and point and so form one tap; the frame between them lets the
    // press be handled before the release.
    Touch(engine::InputEvent::Type::TouchDown, 3, 1147.0f, 547.0f);
    Frames(1);
    Touch(engine::InputEvent::Type::TouchUp, 3, 1147.0f, 547.0f);
    Frames(2);
    EXPECT_EQ(TakeMessage(), GetParam().tipLine);
}

// The two tiers stand on either side of the limit: 10 is just below it, 11 reaches it.
INSTANTIATE_TEST_SUITE_P(Cases, HardCoreLockTest,
                         ::testing::Values(HardCoreCase{"TierTenIsLocked", 10, ""},
                                           HardCoreCase{"TierElevenOpens", 11, "Equip a weapon in the weapons loadout"}),
                         CaseName());

}  // namespace
