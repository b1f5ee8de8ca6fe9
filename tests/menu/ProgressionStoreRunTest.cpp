#include <string>
#include <vector>

#include "StoreRunFixture.h"
#include "data/Skill_Data.h"
#include "menu/CrossHair_Item_Info.h"
#include "menu/SetSkillAttributes.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace {

// The menu's progression screens bought from in whole runs: a stored game that holds currencies,
// purchases made by the gaze and the action button (a crosshair with Zollars, a skill level with a
// portal core), each saved in the store and loaded again.
class ProgressionStoreRunTest : public StoreRunFixture {
protected:
    // The stored game's currencies, given in a first run and saved by the menu's autosave. No play
    // earns Zollars, so only a stored game can hold them.
    static void GiveCurrencies() {
        Player_Data::_powerCoresDefault = 3;
        Player_Data::PowerCores_ToSpend(3);
        Player_Data::Zollar(1000);
    }
    // A crosshair's item on the wall, by id; null when the wall has none.
    static CrossHair_Item_Info* CrosshairItem(int id) {
        std::vector<CrossHair_Item_Info*> items;
        engine::Runtime::Current().scene().FindObjectsOfType(items);
        for (CrossHair_Item_Info* item : items)
            if (item->ID_Cross() == id) return item;
        return nullptr;
    }
};

TEST_F(ProgressionStoreRunTest, PurchasesWithStoredCurrenciesAreSavedInTheStoreAndLoadAgain) {
    // The buttons pressed, in order: each is looked at, then the action button is tapped.
    const std::vector<std::string> presses = {"Nuke Skill"};

    // A first run makes the account's saved game with the currencies, and shows where the view
    // stands and where the buttons are.
    // The second crosshair of the wall is bought first, with Zollars.
    engine::Vector3 eye;
    std::vector<engine::Vector3> buttons;
    int crosshairPrice = -1;
    checks.emplace_back(630, [&] {
        GiveCurrencies();
        eye = engine::Camera::main()->transform().position();
        CrossHair_Item_Info* crosshair = CrosshairItem(1);
        ASSERT_NE(crosshair, nullptr);
        buttons.push_back(crosshair->transform().position());
        crosshairPrice = crosshair->crossPrice;
        for (const std::string& name : presses) {
            engine::GameObject* button = engine::GameObject::Find(name);
            ASSERT_NE(button, nullptr) << name;
            buttons.push_back(button->transform().position());
        }
    });
    Run("", 11.0);
    ASSERT_EQ(Stored(saved, "Player_Data", "PowerCores_ToSpend"), 3);
    ASSERT_EQ(Stored(saved, "Player_Data", "Zollar"), 1000);
    ASSERT_EQ(buttons.size(), presses.size() + 1);
    ASSERT_GT(crosshairPrice, 0);
    ASSERT_LE(crosshairPrice, 1000);
    checks.clear();
    ResetAll();

    // The menu opens at 10 s with the view straight ahead: turn onto each button and press it.
    std::string script;
    double time = 12.0;
    engine::Vector2 facing{0.0f, 0.0f};
    for (const engine::Vector3& button : buttons) {
        const engine::Vector2 turn = TurnTowards(eye, button);
        AppendTurn(script, time, turn - facing);
        AppendActionTap(script, time);
        facing = turn;
    }
    Run(script, time + 1.0, [&] {
        // The gaze is still on the skill: its preview shows the level bought.
        auto* preview = engine::FindObjectOfType<SetSkillAttributes>();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->currentLevel->text(), "Level: 1");
        EXPECT_EQ(preview->attribute_1->text(), "Recharge time: 60");
        EXPECT_EQ(preview->availableCores->text(), "Available cores: 2");
    });
    EXPECT_EQ(Skill_Data::Nuke(), 1);
    EXPECT_EQ(Player_Data::PowerCores_ToSpend(), 2);
    EXPECT_EQ(Stored(saved, "Skill_Data", "Nuke"), 1);
    EXPECT_EQ(Stored(saved, "Player_Data", "PowerCores_ToSpend"), 2);
    EXPECT_EQ(Stored(saved, "Player_Data", "PowerCores"), 3);
    EXPECT_EQ(Player_Data::BoughtCrosshairs(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Player_Data::Zollar(), 1000 - crosshairPrice);
    EXPECT_EQ(Stored(saved, "BoughtCrosshairs", "1"), 1);
    EXPECT_EQ(Stored(saved, "Player_Data", "Zollar"), 1000 - crosshairPrice);

    ResetAll();
    Run("", 11.0);
    EXPECT_TRUE(Player_Data::_Loaded);
    EXPECT_EQ(Skill_Data::Nuke(), 1);
    EXPECT_EQ(Player_Data::PowerCores_ToSpend(), 2);
    EXPECT_EQ(Player_Data::PowerCores(), 3);
    EXPECT_EQ(Player_Data::BoughtCrosshairs(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Player_Data::Zollar(), 1000 - crosshairPrice);
}

}  // namespace
