/*
 * Drives the shop through the page and property names it keeps in static strings, and checks which
 * weapon record changes. The first fixture builds a scene with one shop and large balances, so no
 * step is refused for lack of money. The parameterised suite snapshots nine values of a page's
 * record, runs one operation and compares the snapshots. The later suites check when an unsaved
 * record is due for saving, and that a save made in the menu clicks the shown weapon's button
 * once. Since the page and property are static, the tests set both before calling
 * AShoppingProperties.
 */
#include <array>
#include <string>
#include <tuple>

#include "MenuFixture.h"
#include "menu/ShopPages.h"
#include "platform/ui/Button.h"

using engine::GameObject;

namespace {

// The position in this array is the property's index in the whole suite, so it must stay in step
// with the order of values returned by Currents. The strings are also what the shop matches,
// including the space in "Bullet Speed".
const std::array<const char*, 9> kButtons{"BulletRange", "FireRate",    "Recoil",      "Damage",  "Bullet Speed",
                                          "StoppingPower", "ReloadSpeed", "Penetration", "ClipSize"};

// The nine current values of a record, in the buttons' order, as doubles.
template <class R>
std::array<double, 9> Currents() {
    // The floats widen to double inside the braces by themselves, but an int would be a narrowing
    // conversion there and would not compile, hence the explicit casts on the integer properties.
    return {R::_rangeDefault[0],         R::_fireRateDefault[0], R::_recoilDefault[0],
            double(R::_damageDefault[0]), R::_bulletSpeedDefault[0], R::_stoppingPowerDefault[0],
            R::_reloadSpeedDefault[0],   double(R::_penetrationDefault[0]), double(R::_clipSizeDefault[0])};
}

// Turns a page number known only at run time into a record type. The page numbers must follow the
// same order as ShopOperation::Pages(), because the test picks the page's name from that list with
// the same number.
std::array<double, 9> CurrentsOf(int page) {
    std::array<double, 9> values{};
    int index = 0;
    // The lambda runs once per record type and counts the visits, so page 2 copies the values of
    // the third type. A number past the last type would match nothing and leave nine zeros.
    ShopPages::Records::ForEach([&]<class R>() {
        if (index++ == page) values = Currents<R>();
    });
    return values;
}

class ShopDispatchTest : public MenuFixture {
protected:
    void SetUp() override {
        LoadScene("_Scene02", [this] { shop = GameObject::Create("Shop")->AddComponent<ShopManager>(); });
        Player_Data::Shards(1000000);
        Player_Data::Zollar(1000000);
        Player_Data::VictoryPoint(1000000);
    }
    ShopManager* shop = nullptr;
};

class Dispatch : public ShopDispatchTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

// The looked-at button's name on the selected page moves that record's value and no other.
TEST_P(Dispatch, StepsTheLookedAtPropertyOfTheSelectedWeapon) {
    // The first number selects the page and the second the property, both counted from 0.
    const auto [page, button] = GetParam();
    ShopManager::weaponInfo = std::string(ShopOperation::Pages()[page]);
    ShopManager::weaponProperty = kButtons[button];
    const std::array<double, 9> before = CurrentsOf(page);
    shop->AShoppingProperties();
    const std::array<double, 9> after = CurrentsOf(page);
    const std::string message = TakeMessage();
    // The eight other values must be exactly equal, with no tolerance, because a value that nobody
    // writes cannot drift.
    for (int i = 0; i < 9; ++i) {
        if (i == button) continue;
        EXPECT_EQ(after[i], before[i]) << kButtons[i];
    }
    const bool pistolFireRate = page == 0 && button == 1;
    if (pistolFireRate) {
        EXPECT_EQ(after[button], before[button]);
        EXPECT_EQ(message, "");  // the pistol's fire-rate button does nothing at all
    } else if (message != Utility_MasterClass::kMaxedOutMessage) {
        // A property already at its limit has no step to take and answers with the maxed-out
        // message. In that case only the other eight values are checked.
        EXPECT_NE(after[button], before[button]) << message;
    }
}

// Range excludes its upper bound, so this gives pages 0 to 6 and buttons 0 to 8, which makes 7 x 9
// = 63 cases.
INSTANTIATE_TEST_SUITE_P(PagesByButtons, Dispatch, ::testing::Combine(::testing::Range(0, 7), ::testing::Range(0, 9)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             std::string button = kButtons[std::get<1>(info.param)];
                             // A test name may hold only letters, digits and underscores, so
                             // "Bullet Speed" has to become "BulletSpeed".
                             std::erase(button, ' ');
                             return std::string(ShopOperation::Pages()[std::get<0>(info.param)]) + "_" + button;
                         });

// Three calls share one comparison at the end: a property that the page does not step, a valid
// property without a page, and a purchase without a page. The unchanged Shards show that none of
// them was charged for in that currency.
TEST_F(ShopDispatchTest, BodyKillAndAnEmptyPageDoNothing) {
    const std::array<double, 9> before = CurrentsOf(0);
    const int shards = Player_Data::Shards();
    ShopManager::weaponInfo = "GlockInfo";
    ShopManager::weaponProperty = "BodyKill";
    shop->AShoppingProperties();
    ShopManager::weaponInfo.clear();
    ShopManager::weaponProperty = "Damage";
    shop->AShoppingProperties();
    shop->BuyWeapon();
    EXPECT_EQ(CurrentsOf(0), before);
    EXPECT_EQ(Player_Data::Shards(), shards);
}

TEST_F(ShopDispatchTest, TheBuyButtonBuysTheSelectedWeapon) {
    ShopManager::weaponInfo = "AK47Info";
    shop->BuyWeapon();
    EXPECT_TRUE(AK47_Data::_buyWeaponDefault);
    EXPECT_FALSE(M4_Data::_buyWeaponDefault);
}

// Listeners reach the shop by method name, so a renamed or dropped entry would break a button
// without a compile error. The total is the per-weapon operations plus two, which fits the two
// entries that go by the selected page, AShoppingProperties and BuyWeapon.
TEST_F(ShopDispatchTest, EveryNamedOperationIsABindTarget) {
    for (const char* name : {"GlockRange", "GlockFireRate", "M4Damage", "SniperStopPower", "DoubleBarrelBulletSpeed",
                             "M110ClipSize", "AK47ReloadSpeed", "ThompsonPenetration", "GlockBodyKill",
                             "ThompsonBodyKill", "BuyGlock", "BuyM110", "AShoppingProperties", "BuyWeapon"})
        EXPECT_TRUE(shop->HasMethod(name)) << name;
    EXPECT_EQ(shop->methods().size(), static_cast<int>(ShopManager::kOperationCount) + 2);
    EXPECT_FALSE(shop->HasMethod("M4BodyKill"));
}

TEST_F(ShopDispatchTest, ANamedOperationCallsItsRecordWhateverThePage) {
    // The pistol's page is selected on purpose: the M4's damage must still step from 10 to 15,
    // which shows that a named operation ignores the selection.
    ShopManager::weaponInfo = "GlockInfo";
    ASSERT_TRUE(shop->CallMethod("M4Damage"));
    EXPECT_EQ(M4_Data::Damage(), 15);
    ASSERT_TRUE(shop->CallMethod("BuyThompson"));
    EXPECT_TRUE(Thompson_Data::_buyWeaponDefault);
}

struct SaveCase {
    const char* name;
    bool synced;
    const char* scene;
    float timeScale;
    bool due;
};

// SaveDue is static and gets all it needs as arguments, so these cases need neither a scene nor a
// shop.
class SaveTrigger : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveTrigger, SavesAnUnsavedRecordInTheMenuOrWhileTimeStandsStill) {
    EXPECT_EQ(ShopManager::SaveDue(GetParam().synced, GetParam().scene, GetParam().timeScale), GetParam().due);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveTrigger,
    ::testing::Values(SaveCase{"UnsavedMenuRunning", false, "_Scene02", 1.0f, true},
                      SaveCase{"UnsavedMenuSlowed", false, "_Scene02", 0.5f, true},
                      SaveCase{"UnsavedMenuStill", false, "_Scene02", 0.0f, true},
                      SaveCase{"UnsavedFightRunning", false, "_Scene04", 1.0f, false},
                      SaveCase{"UnsavedFightSlowed", false, "_Scene04", 0.5f, false},
                      SaveCase{"UnsavedFightPaused", false, "_Scene04", 0.0f, true},
                      SaveCase{"SavedMenuRunning", true, "_Scene02", 1.0f, false},
                      SaveCase{"SavedMenuStill", true, "_Scene02", 0.0f, false},
                      SaveCase{"SavedFightRunning", true, "_Scene04", 1.0f, false},
                      SaveCase{"SavedFightPaused", true, "_Scene04", 0.0f, false}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

// Counts the redraw clicks the autosave makes on the shown weapon.
class RedrawCounter : public engine::Behaviour {
public:
    // The table is what lets a button's listener find Redraw by its name. It is static, so it is
    // built once and the returned reference stays valid.
    const engine::MethodTable& methods() const override {
        static const engine::MethodTable table =
            engine::MethodTable::Of<RedrawCounter>({{"Redraw", &RedrawCounter::Redraw}});
        return table;
    }
    void Redraw() { ++redraws; }
    int redraws = 0;
};

struct RedrawCase {
    const char* name;
    const char* scene;
    bool shownWeapon;
    int redraws;
};

class SaveRedraw : public MenuFixture, public ::testing::WithParamInterface<RedrawCase> {};

TEST_P(SaveRedraw, TheMenuRedrawsTheShownWeaponAfterSaving) {
    RedrawCounter* counter = nullptr;
    LoadScene("Shop Scene", [&] {
        GameObject::Create("Shop")->AddComponent<ShopManager>();
        GameObject* shown = GameObject::Create("M4 Display");
        counter = shown->AddComponent<RedrawCounter>();
        shown->AddComponent<engine::Button>()->onClick.AddListener(counter, "Redraw");
        if (GetParam().shownWeapon) shown->tag(ShopManager::kSelectedWeaponTag);
    });
    // The scene name is replaced after loading, so the same objects can stand for the menu or the
    // fight.
    Scene_Manager::activeSceneName = GetParam().scene;
    // Stopped time makes the save due in the fight as well as in the menu, so the cases differ
    // only in whether a redraw follows.
    engine::Time::timeScale(0.0f);
    Player_Data::Shards(900);
    Frames(1);
    EXPECT_TRUE(Player_Data::syncedPlayer);
    EXPECT_EQ(counter->redraws, GetParam().redraws);
    // The record is saved by now, so a further frame must not click again; a redraw made on each
    // frame would be caught here.
    Frames(1);
    EXPECT_EQ(counter->redraws, GetParam().redraws);
    // The time scale is shared by the whole process, and later tests would otherwise run with time
    // stopped.
    engine::Time::timeScale(1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveRedraw,
                         ::testing::Values(RedrawCase{"Menu", "_Scene02", true, 1},
                                           RedrawCase{"MenuWithoutAShownWeapon", "_Scene02", false, 0},
                                           RedrawCase{"PausedFight", "_Scene04", true, 0}),
                         [](const ::testing::TestParamInfo<RedrawCase>& info) { return std::string(info.param.name); });

}  // namespace
