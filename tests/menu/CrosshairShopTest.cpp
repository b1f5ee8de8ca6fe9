/*
 * Checks the crosshair shop from stocking to sale: the grid of items, their prices and labels,
 * purchases, saving and the preview. Build makes a scene from names and prices paired by index,
 * runs one frame and collects the resulting items, which the tests then look up by id.
 * Player_Data, Utility_MasterClass and Scene_Manager hold class-wide state, so a test writes what
 * it needs there directly, before Build where the items must start from it. Purchases go through
 * an item's BuyThisCrossHair, except for the negative price, which is handed straight to the shop
 * manager.
 */
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "combat/Reticles_MasterList.h"
#include "menu/CrossHairShop_List.h"
#include "menu/CrossHair_Item_Info.h"
#include "menu/DisplayReticle.h"
#include "menu/SetImageReticleCanvas.h"
#include "platform/fx/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/CaseName.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr const char* kItem = "Test Crosshair Item";

// An item as the shop's template makes it: the id and price, a label, the preview hook, a picture
// and the collider the gaze meets.
GameObject* BuildItem() {
    GameObject* item = GameObject::Create(kItem);
    auto* info = item->AddComponent<CrossHair_Item_Info>();
    info->priceText = GameObject::Create("Price")->AddComponent<engine::Text>();
    info->priceText->transform().SetParent(&item->transform(), false);
    GameObject* picture = GameObject::Create("Picture");
    picture->transform().SetParent(&item->transform(), false);
    item->AddComponent<DisplayReticle>()->spriteRendererGObject = picture->AddComponent<engine::SpriteRenderer>();
    item->AddComponent<engine::BoxCollider>();
    return item;
}

// A scene with the master list, the shop, its preview and a shop manager.
class CrosshairShopTest : public MenuFixture {
protected:
    // The builder is registered before a scene exists, because the list refers to its template by
    // the name kItem alone.
    CrosshairShopTest() { engine::Prefab::Register(kItem, BuildItem); }

    // The two lists may differ in length, which the short price list test relies on. A turn
    // rotates the start position and with it the directions of the grid.
    void Build(const std::vector<std::string>& names, const std::vector<int>& prices,
               engine::Quaternion turn = engine::Quaternion::identity()) {
        LoadScene("_Scene02", [&, turn] {
            auto* master = GameObject::Create("Master")->AddComponent<Reticles_MasterList>();
            master->gameObject().tag(Reticles_MasterList::kTag);
            for (const std::string& name : names) master->_crosshairList.push_back(Sprite(name));
            master->_crossHairPrice = prices;
            shop = GameObject::Create("Shop")->AddComponent<ShopManager>();
            GameObject* preview = GameObject::Create("Preview");
            preview->tag(SetImageReticleCanvas::kTag);
            canvas = preview->AddComponent<SetImageReticleCanvas>();
            shown = GameObject::Create("Shown Part");
            shown->transform().SetParent(&preview->transform(), false);
            canvas->reticleImage = shown->AddComponent<engine::Image>();
            canvas->price = GameObject::Create("Preview Price")->AddComponent<engine::Text>();
            GameObject* start = GameObject::Create("Start");
            start->transform().position({1.0f, 5.0f, 10.0f});
            start->transform().rotation(turn);
            auto* list = GameObject::Create("List")->AddComponent<CrossHairShop_List>();
            list->startPosition = &start->transform();
            list->crossHairHolderGameObject = engine::Prefab(kItem);
        });
        // The items are gathered after the frame in which the list fills the shop. The result is a
        // snapshot of raw pointers, so items made or destroyed later are not reflected in it.
        Frames(1);
        std::vector<CrossHair_Item_Info*> found;
        runtime.scene().FindObjectsOfType(found);
        items = found;
    }
    // One sprite per name, so two sprites of one name are still two pictures.
    engine::SpritePtr Sprite(const std::string& name) {
        for (const auto& [n, s] : sprites)
            if (n == name) return s;
        sprites.emplace_back(name, engine::Sprite::Create(name));
        return sprites.back().second;
    }
    // Returns null when no item has that id. Most callers use the result unchecked, so they must
    // ask for an id that Build has stocked.
    CrossHair_Item_Info* Item(int id) const {
        for (CrossHair_Item_Info* item : items)
            if (item->ID_Cross() == id) return item;
        return nullptr;
    }
    // Gives "Red 0", "Red 1" and so on. The names are distinct, so the name of a picture tells
    // which entry of the master list it came from.
    static std::vector<std::string> Names(int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back("Red " + std::to_string(i));
        return names;
    }
    // The price is 50 times the index, so index 0 is free and index 3 costs 150. A price that
    // slipped to a neighbouring item would show.
    static std::vector<int> Prices(int count) {
        std::vector<int> prices;
        for (int i = 0; i < count; ++i) prices.push_back(i * 50);
        return prices;
    }

    std::vector<std::pair<std::string, engine::SpritePtr>> sprites;
    std::vector<CrossHair_Item_Info*> items;
    ShopManager* shop = nullptr;
    SetImageReticleCanvas* canvas = nullptr;
    GameObject* shown = nullptr;
};

TEST_F(CrosshairShopTest, NineteenCrosshairsFillTwoRowsOfNineAndStartAThirdFourUnitsDown) {
    Build(Names(19), Prices(19));
    ASSERT_EQ(items.size(), 19u);
    for (int id = 0; id < 19; ++id) {
        // Nine columns, two units apart, run to the right and each new row lies two units lower.
        // Id 10 is column 1 of row 1, at x 3 and y 3. Id 18 is column 0 of row 2, at x 1 and y 1,
        // which is four units below the start.
        const Vector3 expected{1.0f + 2.0f * static_cast<float>(id % 9), 5.0f - 2.0f * static_cast<float>(id / 9), 10.0f};
        const Vector3 at = Item(id)->transform().position();
        EXPECT_NEAR(at.x, expected.x, 1e-4f) << id;
        EXPECT_NEAR(at.y, expected.y, 1e-4f) << id;
        EXPECT_NEAR(at.z, expected.z, 1e-4f) << id;
        EXPECT_EQ(Item(id)->crossPrice, id * 50);
        EXPECT_EQ(Item(id)->GetComponentInChildren<engine::SpriteRenderer>()->sprite()->name(), "Red " + std::to_string(id));
    }
}

TEST_F(CrosshairShopTest, ATurnedStartLaysTheRowsAlongItsOwnAxes) {
    // A quarter turn about the y axis points the start's own right along negative world z. The
    // second item therefore stays at x 1 and moves from z 10 to z 8, while the tenth opens the
    // next row at y 3 with z still 10.
    const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    Build(Names(10), Prices(10), turn);
    const Vector3 second = Item(1)->transform().position();
    const Vector3 tenth = Item(9)->transform().position();
    EXPECT_NEAR(second.x, 1.0f, 1e-4f);
    EXPECT_NEAR(second.z, 8.0f, 1e-4f);
    EXPECT_NEAR(tenth.y, 3.0f, 1e-4f);
    EXPECT_NEAR(tenth.z, 10.0f, 1e-4f);
}

TEST_F(CrosshairShopTest, ACrosshairListedTwiceIsSoldAsTwoCrosshairs) {
    // Sprite returns the same picture for both "Red Dot" entries, so neither name nor picture can
    // tell them apart. The id has to come from the position in the list: id 0 costs 0 and id 2
    // costs 300.
    Build({"Red Dot", "Sniper Cross", "Red Dot"}, {0, 100, 300});
    ASSERT_NE(Item(2), nullptr);
    EXPECT_EQ(Item(2)->crossPrice, 300);
    EXPECT_EQ(Item(0)->crossPrice, 0);
}

TEST_F(CrosshairShopTest, APriceListTooShortSellsOnlyThePricedOnesAndSaysSo) {
    // Five names meet three prices, so three items are expected. The shortfall must be reported as
    // a warning and must not reach the error log.
    Build(Names(5), {0, 100, 200});
    EXPECT_EQ(items.size(), 3u);
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_FALSE(warnings.empty());
}

TEST_F(CrosshairShopTest, ANewGameOwnsCrosshairZeroWhichTheGazeNoLongerMeets) {
    // No purchases are set up here, so ownership of id 0 comes from the starting player data. An
    // owned item loses its price label and its collider, while id 1 keeps both.
    Build(Names(3), {0, 250, 400});
    EXPECT_EQ(Item(0)->priceText->text(), "Got it");
    EXPECT_FALSE(Item(0)->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(Item(1)->priceText->text(), "Z250");
    EXPECT_TRUE(Item(1)->GetComponent<engine::BoxCollider>()->enabled());
}

// One purchase: the money and ids owned before, the item bought, and what must be left, owned,
// announced and shown on the item afterwards. An empty message means that nothing was announced.
struct PurchaseCase {
    const char* name;
    int zollars;
    std::vector<int> owned;
    int id;
    int zollarsAfter;
    std::vector<int> ownedAfter;
    const char* message;
    const char* label;
};

class CrosshairPurchaseTest : public CrosshairShopTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(CrosshairPurchaseTest, TheItemPaysInZollarsOrSaysWhyNot) {
    const PurchaseCase& c = GetParam();
    Player_Data::Zollar(c.zollars);
    Player_Data::BoughtCrosshairs(c.owned);
    // Set after the two setters, so the flag starts out true whatever they do to it. The items are
    // built later still and so start from this money and these owned ids.
    Player_Data::syncedPlayer = true;
    Build(Names(4), {0, 250, 400, 600});
    Item(c.id)->BuyThisCrossHair();
    EXPECT_EQ(Player_Data::Zollar(), c.zollarsAfter);
    EXPECT_EQ(Player_Data::BoughtCrosshairs(), c.ownedAfter);
    EXPECT_EQ(TakeMessage(), c.message);
    EXPECT_EQ(Item(c.id)->priceText->text(), c.label);
    // The flag must turn false exactly when the list of owned ids changed. A refused purchase, or
    // one of an item already owned, leaves nothing to save.
    EXPECT_EQ(Player_Data::syncedPlayer, c.ownedAfter == c.owned);
}

// The limits lie around the price of 250: exactly 250 buys and leaves 0, while 249 is refused and
// keeps its "Z250" label. Item 3 costs 600, so 1000 becomes 400. Buying item 2 a second time must
// leave the 900 as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrosshairPurchaseTest,
    ::testing::Values(
        PurchaseCase{"ExactlyThePriceLeavesNothing", 250, {0}, 1, 0, {0, 1}, "", "Got it"},
        PurchaseCase{"MoreThanThePrice", 1000, {0, 1}, 3, 400, {0, 1, 3}, "", "Got it"},
        PurchaseCase{"OneZollarShort", 249, {0}, 1, 249, {0}, ShopManager::kTooFewZollarsMessage, "Z250"},
        PurchaseCase{"AlreadyOwnedIsNeitherChargedNorListedAgain", 900, {0, 2}, 2, 900, {0, 2}, "", "Got it"}),
    CaseName());

TEST_F(CrosshairShopTest, APurchaseIsSavedByTheShopInTheNextFrame) {
    Player_Data::Zollar(500);
    Player_Data::syncedPlayer = true;
    Scene_Manager::activeSceneName = "_Scene02";
    Build(Names(2), {0, 250});
    // The purchase clears the flag and the following frame sets it again. Checking between the two
    // shows that the save is not part of the purchase call itself.
    Item(1)->BuyThisCrossHair();
    EXPECT_FALSE(Player_Data::syncedPlayer);
    Frames(1);
    EXPECT_TRUE(Player_Data::syncedPlayer);
}

TEST_F(CrosshairShopTest, ANegativePriceIsNeverPaidOut) {
    Player_Data::Zollar(100);
    Build(Names(2), {0, 0});
    // Called on the shop directly, since the items here both cost 0. Subtracting -500 from 100
    // would raise the balance to 600, so both the money and the owned ids must stay unchanged.
    shop->CrosshairBuy(1, -500);
    EXPECT_EQ(Player_Data::Zollar(), 100);
    EXPECT_EQ(Player_Data::BoughtCrosshairs(), std::vector<int>{0});
}

TEST_F(CrosshairShopTest, ThePreviewFollowsTheGazeFromItemToItemAndHidesWithIt) {
    Build(Names(3), {0, 250, 400});
    // No gaze selector runs in this scene, so the test sets the flag that keeps the preview
    // visible.
    Utility_MasterClass::displayReticle = true;
    Item(1)->GetComponent<DisplayReticle>()->DisplayReticleImage();
    Frames(1);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(canvas->price->text(), "Zollars: 250");
    EXPECT_EQ(canvas->reticleImage->sprite()->name(), "Red 1");
    // No frame runs between this call and the checks, so the new price and picture must be in
    // place as soon as it returns. Hiding is different: it is checked one frame after the flag
    // falls.
    Item(2)->GetComponent<DisplayReticle>()->DisplayReticleImage();
    EXPECT_EQ(canvas->price->text(), "Zollars: 400");
    EXPECT_EQ(canvas->reticleImage->sprite()->name(), "Red 2");
    Utility_MasterClass::displayReticle = false;
    Frames(1);
    EXPECT_FALSE(shown->activeSelf());
}

TEST_F(CrosshairShopTest, WithoutAMasterListTheShopStaysEmptyWithAWarning) {
    // Build is bypassed because it creates a master list. This scene has just the list with its
    // template, and starting it must yield a warning and no items.
    LoadScene("_Scene02", [] {
        GameObject::Create("List")->AddComponent<CrossHairShop_List>()->crossHairHolderGameObject = engine::Prefab(kItem);
    });
    Frames(1);
    std::vector<CrossHair_Item_Info*> found;
    runtime.scene().FindObjectsOfType(found);
    EXPECT_TRUE(found.empty());
    EXPECT_FALSE(warnings.empty());
}

}  // namespace
