/*
 * Checks the shop's display side in two parts. The first fixture builds one row of the stats board
 * with its texts, slider and icon holder, and calls SetValues to see how the row's name and the
 * kind of value decide what is drawn. The second builds the weapon list with two displays and the
 * board, then selects weapons through SetWeaponTag and follows the page name into the shop's
 * static selection, the board's tag and the shown display. Prefabs are registered by name before a
 * scene refers to them.
 */
#include <string>

#include "MenuFixture.h"
#include "menu/OwnedWeapons.h"
#include "menu/SetValues_script.h"
#include "menu/SetWeaponInfoTag.h"
#include "menu/WeaponShopList.h"
#include "menu/WeaponStats1.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using engine::GameObject;

namespace {

// The false keeps the child's local placement instead of its world position when it gets its
// parent.
engine::Text* TextUnder(GameObject& parent, const char* name) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetParent(&parent.transform(), false);
    return o->AddComponent<engine::Text>();
}

// One row with its texts, slider and icon holder, and a shop whose icons are three plain prefabs.
class StatsBoardTest : public MenuFixture {
protected:
    void SetUp() override {
        // The lambda runs later, when the prefab is instantiated, so it captures the name by
        // value. The pointer stays good because it refers to a string literal.
        for (const char* icon : {"Test Zollar Icon", "Test Cores Icon", "Test Shards Icon"})
            engine::Prefab::Register(icon, [icon] { return GameObject::Create(icon); });
    }
    void Build(const std::string& rowName, bool rowActive = true) {
        LoadScene("_Scene02", [this, rowName, rowActive] {
            GameObject* shopObject = GameObject::Create("Shop");
            // The row is given no pointer to the shop; the tag is how it can be found.
            shopObject->tag(ShopManager::kTag);
            auto* shop = shopObject->AddComponent<ShopManager>();
            // The position in this list is the currency number that SetValues receives: 0 for
            // Zollars, 1 for cores, 2 for Shards.
            shop->costIcons_Currency = {engine::Prefab("Test Zollar Icon"), engine::Prefab("Test Cores Icon"),
                                        engine::Prefab("Test Shards Icon")};
            GameObject* rowObject = GameObject::Create(rowName);
            row = rowObject->AddComponent<SetValues_script>();
            row->maxValueText = TextUnder(*rowObject, "Limit");
            row->costValueText = TextUnder(*rowObject, "Price");
            row->upgradeValueText = TextUnder(*rowObject, "Step");
            row->weaponCost = TextUnder(*rowObject, "Weapon Price");
            // A marker text: rows that do not write a step must leave it as it is, and the table
            // expects it back for the body-kill and price rows.
            row->upgradeValueText->text("scene step");
            GameObject* slider = GameObject::Create("Slider");
            slider->transform().SetParent(&rowObject->transform(), false);
            row->currentValueSlider = slider->AddComponent<engine::Slider>();
            holder = GameObject::Create("Icon Holder");
            holder->transform().SetParent(&rowObject->transform(), false);
            row->currencyPlaceHolder = &holder->transform();
            // The row is switched off while the scene is still being built, so it has no chance to
            // start before the test runs.
            rowObject->SetActive(rowActive);
        });
    }
    SetValues_script* row = nullptr;
    GameObject* holder = nullptr;
};

// Selects which SetValues overload the test calls; the row's name then decides the layout within
// that kind.
enum class RowKind { Decimal, Integer, Text, Price };

struct RowCase {
    const char* name;
    const char* rowName;
    RowKind kind;
    const char* limit;
    const char* step;
    float sliderMax;  // negative: the slider is left alone
    float sliderValue;
};

class RowLayout : public StatsBoardTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowLayout, DrawsTheRowAsItsNameSays) {
    Build(GetParam().rowName);
    Frames(1);
    switch (GetParam().kind) {
        // The three decimal rows get the same arguments, so their differences come from the name
        // alone. Recoil and FireRate replace the limit of 0.1 with 2 and 1 and show the step with
        // a minus, while Range keeps 0.1 and a plus.
        case RowKind::Decimal: row->SetValues(2, "500", "0.05", 0.1f, 0.6f); break;
        case RowKind::Integer: row->SetValues(2, "500", "5", 35, 15); break;
        case RowKind::Text: row->SetValues(2, "500", "1", "Headshot only", "Body kills"); break;
        case RowKind::Price: row->SetValues(2, 4750); break;
    }
    if (GetParam().kind == RowKind::Price) {
        EXPECT_EQ(row->weaponCost->text(), "4750");
    } else {
        EXPECT_EQ(row->costValueText->text(), "500");
        EXPECT_EQ(row->maxValueText->text(), GetParam().limit);
    }
    EXPECT_EQ(row->upgradeValueText->text(), GetParam().step);
    if (GetParam().sliderMax >= 0) {
        EXPECT_FLOAT_EQ(row->currentValueSlider->maxValue(), GetParam().sliderMax);
        // The slider holds the value within its limit, so the Range row, given 0.6 with a maximum
        // of 0.1, ends at 0.1.
        EXPECT_FLOAT_EQ(row->currentValueSlider->value(), GetParam().sliderValue);
    } else {
        // A maximum of 1 is the slider's default and shows that a text or price row never set it.
        EXPECT_FLOAT_EQ(row->currentValueSlider->maxValue(), 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowLayout,
    ::testing::Values(RowCase{"Recoil", "Recoil", RowKind::Decimal, "2", "-0.05", 2.0f, 0.6f},
                      RowCase{"FireRate", "FireRate", RowKind::Decimal, "1", "-0.05", 1.0f, 0.6f},
                      RowCase{"OtherDecimal", "Range", RowKind::Decimal, "0.1", "+0.05", 0.1f, 0.1f},
                      RowCase{"Integer", "Damage", RowKind::Integer, "35", "+5", 35.0f, 15.0f},
                      RowCase{"BodyKill", "BodyKill", RowKind::Text, "Body kills", "scene step", -1, 0},
                      RowCase{"OtherText", "Scope", RowKind::Text, "Headshot only", "+1", -1, 0},
                      RowCase{"Price", "WeaponCost", RowKind::Price, "", "scene step", -1, 0}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// The first icon must leave the holder at once: an object that is merely due for destruction could
// still be counted as a child in the same frame. The second check makes sure that the end of the
// frame does not take the new icon as well.
TEST_F(StatsBoardTest, TwoRedrawsInOneFrameLeaveOneIcon) {
    Build("Damage");
    Frames(1);
    row->SetValues(2, "500", "5", 35, 15);
    row->SetValues(1, "500", "5", 35, 15);
    EXPECT_EQ(holder->transform().childCount(), 1);
    Frames(1);
    ASSERT_EQ(holder->transform().childCount(), 1);
    EXPECT_EQ(holder->transform().GetChild(0)->gameObject().name(), "Test Cores Icon");
}

TEST_F(StatsBoardTest, ACurrencyOutsideTheThreeShowsNoIcon) {
    Build("Damage");
    Frames(1);
    // A valid currency is drawn first, so the calls after it have to remove an icon and not just
    // refrain from adding one.
    row->SetValues(2, "500", "5", 35, 15);
    row->SetValues(5, "0", "5", 35, 15);
    row->SetValues(-1, "0", "5", 35, 15);
    Frames(1);
    EXPECT_EQ(holder->transform().childCount(), 0);
}

TEST_F(StatsBoardTest, ARowThatNeverStartedStillFindsItsIcons) {
    Build("Damage", false);
    Frames(1);
    // Confirms the premise: the row has not started, so SetValues cannot lean on anything prepared
    // at the start and has to find the shop by itself.
    EXPECT_FALSE(row->started());
    row->SetValues(2, "500", "5", 35, 15);
    EXPECT_EQ(holder->transform().childCount(), 1);
}

// The shop's list with two displays, the board and the owned-weapon items.
class WeaponPagesTest : public MenuFixture {
protected:
    void SetUp() override {
        for (const char* page : {"GlockInfo", "M4Info"}) {
            // The prefab's name and the name of the object it creates differ on purpose, so a test
            // can tell which of the two a shown display carries.
            engine::Prefab::Register(std::string("Test ") + page, [page] {
                GameObject* display = GameObject::Create(std::string(page) + " Display");
                auto* tag = display->AddComponent<SetWeaponInfoTag>();
                tag->TAG = page;
                // Clicking a display runs the same selection as clicking its weapon button. That
                // is how a redraw of the shown weapon can be asked for by a click.
                display->AddComponent<engine::Button>()->onClick.AddListener(tag, "SetWeaponTag");
                return display;
            });
        }
        LoadScene("_Scene02", [this] {
            GameObject* listObject = GameObject::Create("Weapon List");
            listObject->tag(WeaponShopList::kTag);
            list = listObject->AddComponent<WeaponShopList>();
            list->weaponList = {engine::Prefab("Test GlockInfo"), engine::Prefab("Test M4Info")};
            list->weaponInfoHolder = &GameObject::Create("Holder")->transform();
            board = GameObject::Create("Board")->AddComponent<WeaponStats1>();
            list->weaponInfoShopBoard = &board->gameObject();
            buy = GameObject::Create("Buy");
            board->buyButton = buy;
            GameObject* start = GameObject::Create("Glock Button");
            // The list finds the button for its first page by this tag, so exactly this weapon
            // opens the shop.
            start->tag(WeaponShopList::kStartWeaponTag);
            auto* glock = start->AddComponent<SetWeaponInfoTag>();
            glock->TAG = "GlockInfo";
            start->AddComponent<engine::Button>()->onClick.AddListener(glock, "SetWeaponTag");
            // This one has no Button, because the tests call SetWeaponTag on it directly.
            m4 = GameObject::Create("M4 Button")->AddComponent<SetWeaponInfoTag>();
            m4->TAG = "M4Info";
        });
    }
    WeaponShopList* list = nullptr;
    WeaponStats1* board = nullptr;
    GameObject* buy = nullptr;
    SetWeaponInfoTag* m4 = nullptr;
};

TEST_F(WeaponPagesTest, TheFirstPageIsThePistolASecondAfterTheListStarts) {
    // At sixty frames a second this is half a second, too early for the first page; the 40 frames
    // that follow bring it to about 1.17 seconds, just past the delay.
    Frames(30);
    EXPECT_EQ(ShopManager::weaponInfo, "");
    Frames(40);
    EXPECT_EQ(ShopManager::weaponInfo, "GlockInfo");
    EXPECT_EQ(board->gameObject().tag(), "GlockInfo");
    EXPECT_EQ(board->weaponID, 1);
}

TEST_F(WeaponPagesTest, SelectingAWeaponShowsOnlyItsDisplayAndRetagsTheBoard) {
    // The pistol's page must be open before the M4 is selected, so that the selection has an
    // earlier display to replace and the delayed first page cannot arrive afterwards and undo it.
    Frames(70);
    m4->SetWeaponTag();
    EXPECT_EQ(board->gameObject().tag(), "M4Info");
    // One tagged display means that the previous one lost the tag. Code that looks up the shown
    // weapon by tag depends on there being no second match.
    EXPECT_EQ(engine::GameObject::CountWithTag(ShopManager::kSelectedWeaponTag), 1);
    GameObject* shown = engine::GameObject::FindWithTag(ShopManager::kSelectedWeaponTag);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name(), "M4Info Display");  // a display keeps its template's name
    EXPECT_EQ(board->weaponID, 4);
    EXPECT_EQ(board->damageCurrent, 10);
    EXPECT_TRUE(buy->activeSelf());
}

TEST_F(WeaponPagesTest, AnOwnedWeaponShowsNoBuyButtonAfterTheRedraw) {
    Frames(70);
    // Ownership is changed behind the board's back; it takes effect because selecting the page
    // makes the board read the record again.
    M4_Data::_buyWeaponDefault = true;
    m4->SetWeaponTag();
    EXPECT_FALSE(buy->activeSelf());
}

TEST_F(WeaponPagesTest, OwnedWeaponsShowsTheOwnedItemsAndLeavesEntriesPastTheFlags) {
    auto* owned = GameObject::Create("Owned")->AddComponent<OwnedWeapons>();
    // New objects start active, so an inactive entry below was hidden by the component, while an
    // active one may simply have been left alone.
    for (int i = 0; i < 10; ++i) owned->weaponList.emplace_back(GameObject::Create("Item " + std::to_string(i)));
    AK47_Data::_buyWeaponDefault = true;
    Frames(1);
    EXPECT_TRUE(owned->weaponList[5]->activeSelf());
    EXPECT_FALSE(owned->weaponList[4]->activeSelf());
    EXPECT_FALSE(owned->weaponList[1]->activeSelf());
    EXPECT_TRUE(owned->weaponList[0]->activeSelf());
    // Entries 8 and 9 have no ownership flag to go with them and must keep their state; reading
    // flags for them would run past the end.
    EXPECT_TRUE(owned->weaponList[8]->activeSelf());
    EXPECT_TRUE(owned->weaponList[9]->activeSelf());
}

}  // namespace
