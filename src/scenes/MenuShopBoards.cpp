/*
 * Builds the weapon shop from three tables: the currencies, the lines of the stats board and the
 * weapon titles. RegisterPrefabs stores builders under a prefix plus a page or currency name, and
 * Build later refers to them by the same names. Build makes the manager first, then the stats
 * board whose buttons call it, then the list that holds the board, and last the weapon buttons
 * that point at the list. Page order ties it together: titles, displays, buttons and owned marks
 * follow the order of ShopOperation::Pages().
 */
#include "scenes/MenuShopBoards.h"

#include <array>
#include <string>

#include "data/WeaponRecords.h"
#include "menu/DisplayInfoText.h"
#include "menu/OwnedWeapons.h"
#include "menu/SetValues_script.h"
#include "menu/SetWeaponInfoTag.h"
#include "menu/ShopManager.h"
#include "menu/ShopPages.h"
#include "menu/WeaponShopList.h"
#include "menu/WeaponStats1.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Primitive.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "scenes/MenuBoardKit.h"
#include "scenes/MenuGazeHud.h"
#include "scenes/SceneKit.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Kit = MenuBoardKit;

namespace {

// The currencies' icon colours and letters: Zollars, Cores, Shards.
struct CurrencyLook {
    // Added to kIconPrefix both when the icon is registered and when the manager asks for it.
    const char* name;
    const char* letter;
    Color color;
};
// The order counts: Build copies each position into the same index of the manager's
// costIcons_Currency, so Zollar is 0, Cores 1 and Shards 2.
constexpr std::array<CurrencyLook, 3> kCurrencies{{
    {"Zollar", "Z", {0.25f, 0.7f, 0.3f, 1.0f}},
    {"Cores", "C", {0.25f, 0.5f, 0.95f, 1.0f}},
    {"Shards", "S", {0.7f, 0.35f, 0.9f, 1.0f}},
}};

// One line of the board: the row's object name picks its layout; the button's name picks the property.
struct BoardLine {
    // BuildRow also compares this with "WeaponCost" to choose the price layout.
    const char* rowName;
    const char* title;
    const char* buttonName;  // null: no upgrade button
    // The field of WeaponStats1 that receives the finished row, so one loop can fill eleven
    // different fields.
    engine::Handle<SetValues_script> WeaponStats1::*row;
};
// Listed from top to bottom of the board. The last two lines have no upgrade button.
constexpr std::array<BoardLine, 11> kLines{{
    {"Range", "Range", "BulletRange", &WeaponStats1::range},
    {"FireRate", "Fire rate", "FireRate", &WeaponStats1::fireRate},
    {"Damage", "Damage", "Damage", &WeaponStats1::damage},
    {"BulletSpeed", "Bullet speed", "Bullet Speed", &WeaponStats1::bulletSpeed},
    {"StoppingPower", "Stopping power", "StoppingPower", &WeaponStats1::stoppingPower},
    {"Recoil", "Recoil", "Recoil", &WeaponStats1::recoil},
    {"ReloadSpeed", "Reload speed", "ReloadSpeed", &WeaponStats1::reloadSpeed},
    {"Penetration", "Penetration", "Penetration", &WeaponStats1::penetration},
    {"ClipSize", "Clip size", "ClipSize", &WeaponStats1::clipSize},
    {"BodyKill", "Body kill", nullptr, &WeaponStats1::bodyKill},
    {"WeaponCost", "Price", nullptr, &WeaponStats1::weaponCost},
}};

// The display names of the pages, in page order.
constexpr std::array<const char*, 7> kWeaponTitles{"Glock", "Double Barrel", "Thompson", "M4", "AK47", "Sniper", "M110"};

void BuildRow(engine::Transform& board, const BoardLine& line, float y, WeaponStats1& stats, ShopManager& shop) {
    GameObject* rowObject = SceneKit::Element(board, line.rowName, Kit::At(0, y, 880.0f, 40.0f));
    auto* row = rowObject->AddComponent<SetValues_script>();
    engine::Transform& r = rowObject->transform();
    Kit::BoardText(r, "Title", line.title, Kit::At(-330, 0, 200, 40), 26, engine::TextAnchor::MiddleLeft);
    // The price row gets a single text, while the other rows get a bar and three texts. The fields
    // of the other layout are left as the component made them.
    if (std::string(line.rowName) == "WeaponCost") {
        row->weaponCost = Kit::BoardText(r, "Weapon Price", "", Kit::At(-90, 0, 200, 40), 28);
    } else {
        row->currentValueSlider = Kit::Bar(r, "Value", Kit::At(-120, 0, 200, 16), Color{0.95f, 0.65f, 0.15f, 1.0f});
        row->maxValueText = Kit::BoardText(r, "Limit", "", Kit::At(40, 0, 110, 40), 24);
        row->upgradeValueText = Kit::BoardText(r, "Step", "", Kit::At(140, 0, 90, 40), 24);
        row->costValueText = Kit::BoardText(r, "Price", "", Kit::At(240, 0, 100, 40), 24);
    }
    // An empty spot, 30 by 30 like the currency icons, whose transform the row keeps as the place
    // for its icon.
    GameObject* holder = SceneKit::Element(r, "Currency", Kit::At(310, 0, 30, 30));
    row->currencyPlaceHolder = &holder->transform();
    if (line.buttonName != nullptr) {
        Kit::GazeButton(r, line.buttonName, "Upgrade", Kit::At(385, 0, 130, 36), &shop, "AShoppingProperties",
                   std::string("Upgrade the ") + line.title + " of this weapon");
    }
    // Stores the row through the pointer to member: for the "Damage" line this is stats.damage =
    // row.
    stats.*(line.row) = row;
}

// The body-kill row is drawn from what the scene sets: no record fills it.
void SetBodyKillTexts(WeaponStats1& stats) {
    stats.bodyKillCurrent = "Locked";
    stats.bodyKillMax = "Locked";
    stats.bodyKillCost = "-";
    stats.bodyKillUpgradeValue = "";
    // The index of Shards in kCurrencies.
    stats.bodyKillCurrency = 2;
}

// Takes the manager because the upgrade and Buy buttons call it, so the manager must exist first.
// The returned component lets Build hand the board's object to the weapon list.
WeaponStats1* BuildStatsBoard(ShopManager& shop) {
    engine::Canvas* board = Kit::WorldBoard("Weapon Stats Board", {0.0f, MenuGazeHud::kEyeHeight, 4.0f}, 0.0f, {920.0f, 640.0f});
    engine::Transform& b = board->transform();
    auto* stats = board->gameObject().AddComponent<WeaponStats1>();
    SetBodyKillTexts(*stats);
    Kit::BoardText(b, "Heading", "WEAPON UPGRADES", Kit::At(0, 285, 880, 50), 36);
    Kit::BoardText(b, "Columns", "value            limit       step        price", Kit::At(-10, 248, 600, 30), 20);
    // Rows go down by 44 from 210, so the eleventh sits at 210 - 440 = -230. Its lower edge at
    // -250 just clears the Buy button, whose top is at -260; a twelfth row would run into it.
    for (std::size_t i = 0; i < kLines.size(); ++i)
        BuildRow(b, kLines[i], 210.0f - 44.0f * static_cast<float>(i), *stats, shop);
    engine::Button* buy =
        Kit::GazeButton(b, "Buy", "Buy this weapon", Kit::At(260, -285, 300, 50), &shop, "BuyWeapon", "Buy this weapon");
    stats->buyButton = &buy->gameObject();
    // Runs last, once the rows and the Buy button are in place.
    Kit::GazeOnly(board->gameObject());
    return stats;
}

// Makes the display for one page. The object carries the page name in its tag component, and its
// button calls SetWeaponTag on that component.
GameObject* BuildDisplay(int page) {
    const std::string pageName(ShopOperation::Pages()[page]);
    GameObject* display = SceneKit::Object(MenuShopBoards::kDisplayPrefix + pageName);
    auto* tag = display->AddComponent<SetWeaponInfoTag>();
    tag->TAG = pageName;
    display->AddComponent<engine::Button>()->onClick.AddListener(tag, "SetWeaponTag");
    // A plain weapon until the firearms exist: a body, a barrel and a grip.
    const float length = 0.5f + 0.12f * static_cast<float>(page);
    const Color metal{0.35f + 0.05f * static_cast<float>(page % 3), 0.36f, 0.4f, 1.0f};
    struct Part { const char* name; Vector3 position, scale; };
    // The barrel's centre lies half its own length of 0.3 past the body's end, so the two meet. On
    // page 0 the body ends at 0.25 and the barrel runs from 0.25 to 0.55.
    const Part parts[] = {{"Body", {0, 0, 0}, {length, 0.16f, 0.08f}},
                          {"Barrel", {length * 0.5f + 0.15f, 0.03f, 0}, {0.3f, 0.05f, 0.05f}},
                          {"Grip", {-length * 0.25f, -0.14f, 0}, {0.08f, 0.2f, 0.07f}}};
    for (const Part& part : parts) {
        GameObject* piece = engine::CreatePrimitive(engine::PrimitiveType::Cube, part.name, metal);
        // Parented without keeping the world position; the position and scale set next are
        // relative to the display, so the weapon moves and turns as one.
        piece->transform().SetParent(&display->transform(), false);
        piece->transform().localPosition(part.position);
        piece->transform().localScale(part.scale);
    }
    return display;
}

// Builds one icon as a coloured square with the currency's letter over it, sized to fit the
// Currency spot of a row.
GameObject* BuildCurrencyIcon(const CurrencyLook& look) {
    GameObject* icon = SceneKit::Object(std::string(MenuShopBoards::kIconPrefix) + look.name);
    auto& rect = engine::RectTransform::Of(*icon);
    rect.sizeDelta({30.0f, 30.0f});
    icon->AddComponent<engine::Image>()->color(look.color);
    Kit::BoardText(icon->transform(), "Letter", look.letter, Kit::At(0, 0, 30, 30), 22);
    Kit::GazeOnly(*icon);
    return icon;
}

void BuildWeaponButtons(WeaponShopList& list) {
    engine::Canvas* board = Kit::WorldBoard("Weapon Buttons", {-2.75f, MenuGazeHud::kEyeHeight, 3.3f}, -35.0f, {420.0f, 560.0f});
    engine::Transform& b = board->transform();
    Kit::BoardText(b, "Heading", "WEAPONS", Kit::At(0, 245, 400, 50), 36);
    auto* owned = board->gameObject().AddComponent<OwnedWeapons>();
    // Shifts the list by one, so the mark of page p lands at index p + 1: the Glock, page 0, is
    // weapon id 1.
    owned->weaponList.emplace_back();  // weapon id 0 is the empty slot
    for (int page = 0; page < static_cast<int>(kWeaponTitles.size()); ++page) {
        const float y = 180.0f - 66.0f * static_cast<float>(page);
        GameObject* holder = SceneKit::Element(b, std::string(kWeaponTitles[page]) + " Entry", Kit::At(0, y, 400, 60));
        // Made with no target, because the component it should call has to sit on the button
        // itself and can be added only once the button exists. The listener is attached below.
        engine::Button* button = Kit::GazeButton(holder->transform(), kWeaponTitles[page], kWeaponTitles[page],
                                            Kit::At(-50, 0, 260, 54), nullptr, "",
                                            std::string("Show the ") + kWeaponTitles[page]);
        auto* select = button->gameObject().AddComponent<SetWeaponInfoTag>();
        // The same page name that ends the display's prefab name, so the button and the display
        // agree on the weapon.
        select->TAG = std::string(ShopOperation::Pages()[page]);
        select->weaponShopList = &list;
        button->onClick.AddListener(select, "SetWeaponTag");
        // Only the first page's button carries the tag that marks the start weapon.
        if (page == 0) button->gameObject().tag(WeaponShopList::kStartWeaponTag);
        engine::Text* mark = Kit::BoardText(holder->transform(), "Owned", "owned", Kit::At(135, 0, 110, 54), 24);
        mark->color(Color{0.5f, 0.9f, 0.5f, 1.0f});
        owned->weaponList.emplace_back(&mark->gameObject());
    }
    Kit::GazeOnly(board->gameObject());
}

}  // namespace

void MenuShopBoards::RegisterPrefabs() {
    // Each builder keeps its own copy of the page or the look, since it runs later, when the loop
    // variable is gone.
    for (int page = 0; page < static_cast<int>(kWeaponTitles.size()); ++page)
        engine::Prefab::Register(kDisplayPrefix + std::string(ShopOperation::Pages()[page]),
                                 [page] { return BuildDisplay(page); });
    for (const CurrencyLook& look : kCurrencies)
        engine::Prefab::Register(kIconPrefix + std::string(look.name), [look] { return BuildCurrencyIcon(look); });
}

void MenuShopBoards::Build() {
    GameObject* shopObject = SceneKit::Object("ShopManager");
    shopObject->tag(ShopManager::kTag);
    auto* shop = shopObject->AddComponent<ShopManager>();
    // Uses the same prefix and name as RegisterPrefabs; the two must change together.
    for (std::size_t i = 0; i < kCurrencies.size(); ++i)
        shop->costIcons_Currency[i] = engine::Prefab(kIconPrefix + std::string(kCurrencies[i].name));

    WeaponStats1* stats = BuildStatsBoard(*shop);

    GameObject* listObject = SceneKit::Object("Weapon Shop List");
    listObject->tag(WeaponShopList::kTag);
    auto* list = listObject->AddComponent<WeaponShopList>();
    // Holds prefab names, not objects, in page order.
    for (std::string_view page : ShopOperation::Pages()) list->weaponList.emplace_back(kDisplayPrefix + std::string(page));
    GameObject* onShow = SceneKit::Object("Weapon On Show");
    // An empty holder to the right of the stats board, a little below eye height and turned by 30
    // degrees, where the weapon on show hangs.
    onShow->transform().position({2.3f, MenuGazeHud::kEyeHeight - 0.2f, 3.0f});
    onShow->transform().rotation(engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));
    list->weaponInfoHolder = &onShow->transform();
    list->weaponInfoShopBoard = &stats->gameObject();

    // Comes last because each button keeps a pointer to the list.
    BuildWeaponButtons(*list);
}
