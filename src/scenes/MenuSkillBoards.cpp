/*
 * Builds the menu's two skill boards, both at eye height around the player's start and turned to
 * face it. The skill board lists the skills with their levels beside a preview panel. The trade
 * board holds the base repair, the supply box upgrades and three purchases, each with its own
 * confirmation board. Buttons reach the menu components by method name, and the components receive
 * handles to the texts they fill in. Components that show or hide a panel sit on separate objects,
 * so they stay active while the panel is hidden.
 */
#include "scenes/MenuSkillBoards.h"

#include <array>
#include <cmath>
#include <string>

#include "combat/PlayOneShoot.h"
#include "menu/BaseRepair.h"
#include "menu/BuyShards.h"
#include "menu/ResetSkills_ShowConfirmation.h"
#include "menu/SetSkillAttributes.h"
#include "menu/SkillPreviewTable.h"
#include "menu/SkillPropertiesValue.h"
#include "menu/UpgradeSkills.h"
#include "menu/UpgradeSupplyBox.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/ConfirmationBoardFold.h"
#include "scenes/MenuBoardKit.h"
#include "scenes/MenuGazeHud.h"

using engine::Color;
using engine::GameObject;
using engine::Text;
using engine::Transform;
using Kit = MenuBoardKit;

namespace {

const Color kMarkColor{1.0f, 0.75f, 0.2f, 1.0f};
const Color kPanelColor{0.07f, 0.08f, 0.11f, 1.0f};
const Color kHeadingColor{0.6f, 0.8f, 1.0f, 1.0f};
// Its first word labels the action button.
constexpr const char* kCancelInfo = "Cancel and buy nothing";

// One skill item: its skill, the operation its button calls and where its level mark goes.
struct SkillLine {
    // Also gives the row its title, through SkillPreviewTable::TitleOf.
    SkillTree skill;
    // Bound by name, so it has to match a method of UpgradeSkills.
    const char* upgrade;
    // A pointer to the member that will hold the mark, so that one loop can fill eleven
    // differently named fields.
    engine::Handle<Text> SkillPropertiesValue::*mark;
};
// The order here is the order on the board, from top to bottom. Keep the array's size equal to the
// number of entries: a missing entry would be a zeroed line with a null member pointer, which the
// loop would then write through.
constexpr std::array<SkillLine, 11> kSkills{{
    {SkillTree::Health, "UpgradeHealth", &SkillPropertiesValue::syringe},
    {SkillTree::Armor, "UpgradeArmor", &SkillPropertiesValue::armor},
    {SkillTree::Jump, "UpgradeJump", &SkillPropertiesValue::jump},
    {SkillTree::Melee, "UpgradeMelee", &SkillPropertiesValue::melee},
    {SkillTree::Grenade, "UpgradeGrenade", &SkillPropertiesValue::grenade},
    {SkillTree::C4, "UpgradeC4", &SkillPropertiesValue::c4},
    {SkillTree::Barricade, "UpgradeBarricade", &SkillPropertiesValue::baricade},
    {SkillTree::Tower, "UpgradeTower", &SkillPropertiesValue::tower},
    {SkillTree::Bazooka, "UpgradeBazooka", &SkillPropertiesValue::bazooka},
    {SkillTree::Turret, "UpgradeTurret", &SkillPropertiesValue::turret},
    {SkillTree::Nuke, "UpgradeNuke", &SkillPropertiesValue::nuke},
}};

// A board hung at eye height, the angle given round from straight ahead, facing the player.
engine::Canvas* BoardAt(const std::string& name, float angle, float distance, engine::Vector2 size) {
    // Angle 0 is straight ahead along +z and 90 is to the right along +x: 90 degrees at distance 4
    // gives x = 4, z = 0. The angle serves as the board's yaw too, which is what turns it to face
    // the middle of the floor.
    const float radians = angle * engine::Mathf::Deg2Rad;
    const engine::Vector3 position{distance * std::sin(radians), MenuGazeHud::kEyeHeight, distance * std::cos(radians)};
    return Kit::WorldBoard(name, position, angle, size);
}

Text* Heading(Transform& parent, const std::string& text, float y, int size = 40) {
    Text* heading = Kit::BoardText(parent, "Heading " + text, text, Kit::At(0, y, 900, 56), size);
    heading->color(kHeadingColor);
    return heading;
}

// Gives an object a sound component with its own speaker. The tick is the single entry of the
// additional clips, at index 0, and the main clip is left unset.
PlayOneShoot* CloseSound(GameObject& object) {
    auto* sound = object.AddComponent<PlayOneShoot>();
    sound->speaker = object.AddComponent<engine::AudioSource>();
    sound->aditionalClips = {engine::SoundSynth::UiTick()};
    return sound;
}

void BuildPreviewPanel(Transform& board, SetSkillAttributes& panel) {
    // Made before the panel and lying within its area, so the opaque panel covers the hint while
    // it shows, and the hint is visible again when the panel is hidden.
    Kit::BoardText(board, "Hint", "Look at a skill to see what it gives", Kit::At(230, 20, 440, 120), 28);
    engine::Image* holder = SceneKit::Panel(board, "Skill Preview", kPanelColor, Kit::At(230, 0, 460, 560));
    Transform& h = holder->transform();
    panel.attributeHolder = &holder->gameObject();
    panel.title = Kit::BoardText(h, "Title", "", Kit::At(0, 220, 420, 60), 44);
    panel.title->color(kMarkColor);
    panel.currentLevel = Kit::BoardText(h, "Level", "", Kit::At(0, 150, 420, 44), 32);
    panel.attribute_1 = Kit::BoardText(h, "Value 1", "", Kit::At(0, 80, 420, 44), 30);
    panel.attribute_2 = Kit::BoardText(h, "Value 2", "", Kit::At(0, 30, 420, 44), 30);
    panel.attribute_3 = Kit::BoardText(h, "Value 3", "", Kit::At(0, -20, 420, 44), 30);
    panel.availableCores = Kit::BoardText(h, "Cores", "", Kit::At(0, -120, 420, 44), 32);
    // A fixed text: the price is repeated in the info line of each skill button, so a change has
    // to reach both.
    Kit::BoardText(h, "Price", "The next level: 1 portal core", Kit::At(0, -200, 420, 40), 24);
    holder->gameObject().SetActive(false);
}

// The preview and the marks components are created before the loop because each skill item keeps a
// pointer to both. Their text fields are filled during and after it.
void BuildSkillBoard() {
    engine::Canvas* canvas =
        BoardAt("Skill Board", MenuSkillBoards::kSkillBoardAngle, MenuSkillBoards::kBoardDistance, {960.0f, 720.0f});
    Transform& b = canvas->transform();
    Heading(b, "SKILLS", 320);
    Kit::BoardText(b, "Levels", "level", Kit::At(-120, 270, 120, 36), 24);
    GameObject* panelObject = SceneKit::Object("Skill Preview Panel", &b);
    auto* panel = panelObject->AddComponent<SetSkillAttributes>();
    GameObject* marksObject = SceneKit::Object("Skill Properties", &b);
    auto* marks = marksObject->AddComponent<SkillPropertiesValue>();
    for (std::size_t i = 0; i < kSkills.size(); ++i) {
        const SkillLine& line = kSkills[i];
        const std::string title = SkillPreviewTable::TitleOf(line.skill);
        // Rows are 48 apart and 42 tall: the first is at 225 and the eleventh at -255, with its
        // lower edge at -276 on a board that ends at -360.
        const float y = 225.0f - 48.0f * static_cast<float>(i);
        // Made without a target, because its target is the UpgradeSkills component on the button's
        // own object, which can be added only once the button exists. The listener follows below.
        engine::Button* button = Kit::GazeButton(b, title + " Skill", title, Kit::At(-300, y, 250, 42), nullptr, "",
                                                 "Upgrade the " + title + " for one portal core");
        auto* item = button->gameObject().AddComponent<UpgradeSkills>();
        item->thisSkill = line.skill;
        item->skillPreview = panel;
        item->sklProps = marks;
        button->onClick.AddListener(item, line.upgrade);
        Text* mark = Kit::BoardText(b, title + " Mark", "", Kit::At(-120, y, 120, 42), 40);
        mark->color(kMarkColor);
        // Stores the text in the field this skill names: for Health that is marks->syringe.
        marks->*(line.mark) = mark;
    }
    BuildPreviewPanel(b, *panel);
    Kit::GazeOnly(canvas->gameObject());
}

// A confirmation board a little in front of the trade board, hidden until its trade opens it.
// Its backing stops the gaze, so nothing on the trade board behind it is pressed by mistake.
Transform& ConfirmationBoard(const std::string& name, ResetSkills_ShowConfirmation& trade, const std::string& question) {
    // Wires the board and its animator into the trade, and returns the face so that the caller can
    // add prices and buttons to it.
    const engine::Vector2 size{720.0f, 420.0f};
    // The same angle as the trade board and 0.3 m nearer, so it covers the middle of that board.
    engine::Canvas* canvas = BoardAt(name, MenuSkillBoards::kTradeBoardAngle, MenuSkillBoards::kBoardDistance - 0.3f, size);
    GameObject& board = canvas->gameObject();
    board.AddComponent<engine::BoxCollider>()->size({size.x, size.y, 2.0f});
    // The element takes its name from ConfirmationBoardFold, and whatever is to be seen goes under
    // it, the callers' parts included. Something hung directly on the board would lie outside the
    // face.
    GameObject* face = SceneKit::Element(canvas->transform(), ConfirmationBoardFold::kFacePath, Kit::At(0, 0, size.x, size.y));
    SceneKit::Panel(face->transform(), "Face Backing", kPanelColor, Kit::At(0, 0, size.x - 20, size.y - 20));
    Kit::BoardText(face->transform(), "Question", question, Kit::At(0, 150, 680, 50), 34);
    board.AddComponent<ConfirmationBoardFold>();
    auto* animator = board.AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(ConfirmationBoardFold::Controller());
    trade.confirmationBoard = &board;
    trade.animator = animator;
    board.SetActive(false);
    return face->transform();
}

// Each purchase gets its own component, since one trade holds a single board, animator and price
// text. It lives on the trade board and not on the confirmation board, so its buttons have an
// active target while the confirmation is hidden.
ResetSkills_ShowConfirmation* Trade(Transform& board, const std::string& name) {
    GameObject* holder = SceneKit::Object(name, &board);
    auto* trade = holder->AddComponent<ResetSkills_ShowConfirmation>();
    trade->plyShot = CloseSound(*holder);
    return trade;
}

// The amount starts empty and is left to the trade, and only the currency is fixed here.
void PriceLine(Transform& face, ResetSkills_ShowConfirmation& trade, const char* currency) {
    Kit::BoardText(face, "Price Label", "Price:", Kit::At(-120, 70, 160, 50), 34);
    trade.price = Kit::BoardText(face, "Price", "", Kit::At(40, 70, 200, 50), 38);
    trade.price->color(kMarkColor);
    Kit::BoardText(face, "Currency", currency, Kit::At(180, 70, 120, 50), 34);
}

// Both answers go to the same trade. Cancel calls CancelReset whatever is being bought, not only
// for the skill reset.
void YesNo(Transform& face, ResetSkills_ShowConfirmation& trade, const char* yes, const char* method, const char* info) {
    Kit::GazeButton(face, std::string(yes) + " Confirm", yes, Kit::At(-160, -120, 260, 64), &trade, method, info);
    Kit::GazeButton(face, "Cancel", "Cancel", Kit::At(160, -120, 260, 64), &trade, "CancelReset", kCancelInfo);
}

// A trade that opens its board from the trade board's top row, and the board's price and answer.
struct PricedTrade {
    const char* name;
    // Serves as both the button's object name and its label.
    const char* opener;
    // The opener buttons are 290 wide, so places at -315, 0 and 315 leave 25 units between them.
    // The table uses the first two, and the Shards purchase takes the third.
    float x;
    // The method that opens the confirmation, while buy further down is the one that carries out
    // the trade. Both are methods of ResetSkills_ShowConfirmation, bound by name.
    const char* open;
    const char* openInfo;
    const char* question;
    const char* currency;
    const char* yes;
    const char* buy;
    const char* buyInfo;
};
constexpr std::array<PricedTrade, 2> kPricedTrades{{
    {"Skill Reset", "Reset skills", -315, "EnableConfirmationBoard",
     "Reset every skill to level 0 and get every portal core back", "Reset every skill to level 0?", "Shards",
     "Reset", "ResetSkills", "Reset the skills for the Shards shown"},
    {"Core Purchase", "Buy a core", 0, "EnableBuyBoard", "Buy a portal core for Zollars", "Buy one portal core?",
     "Zollars", "Buy", "BuyCores", "Buy the core for the Zollars shown"},
}};

void BuildTrades(Transform& b) {
    for (const PricedTrade& priced : kPricedTrades) {
        ResetSkills_ShowConfirmation* trade = Trade(b, priced.name);
        Kit::GazeButton(b, priced.opener, priced.opener, Kit::At(priced.x, 255, 290, 56), trade, priced.open,
                        priced.openInfo);
        Transform& face = ConfirmationBoard(std::string(priced.name) + " Board", *trade, priced.question);
        PriceLine(face, *trade, priced.currency);
        YesNo(face, *trade, priced.yes, priced.buy, priced.buyInfo);
        // The confirmation board is a world board of its own and not a child of the trade board,
        // so it needs its own call.
        Kit::GazeOnly(*trade->confirmationBoard);
    }

    // Built apart from the table because it offers three packs instead of one price with a yes. No
    // price line is made, so this trade's price text stays unset.
    ResetSkills_ShowConfirmation* packs = Trade(b, "Shards Purchase");
    auto* shards = packs->gameObject().AddComponent<BuyShards>();
    // BuyShards does the buying, while the trade beside it opens and cancels the board. This link
    // lets the first reach the second.
    shards->resetSkillManager = packs;
    Kit::GazeButton(b, "Buy Shards", "Buy Shards", Kit::At(315, 255, 290, 56), packs, "EnableBuyShardsBoard",
                    "Buy Shards for Zollars");
    Transform& packFace = ConfirmationBoard("Shards Purchase Board", *packs, "Buy a pack of Shards?");
    struct Pack { const char* name; const char* method; int shards; int cost; float x; };
    // The costs are read from the component, so the labels follow its values. The pack sizes are
    // written here and only feed the info text, so they have to agree with what the named methods
    // give.
    const Pack list[] = {{"500 Shards", "Buy500Shards", 500, shards->shards500ZolarCost, -230},
                         {"2000 Shards", "Buy2000Shards", 2000, shards->shards2000ZolarCost, 0},
                         {"5000 Shards", "Buy5000Shards", 5000, shards->shards5000ZolarCost, 230}};
    // With buttons 210 wide at -230, 0 and 230 there are 20 units between packs, and the outer
    // ones end at 335, inside the board's 360.
    for (const Pack& pack : list) {
        const std::string label = std::string(pack.name) + "\nfor " + std::to_string(pack.cost) + " Z";
        Kit::GazeButton(packFace, pack.name, label, Kit::At(pack.x, 30, 210, 110), shards, pack.method,
                        "Buy " + std::to_string(pack.shards) + " Shards for " + std::to_string(pack.cost) + " Zollars");
    }
    Kit::GazeButton(packFace, "Cancel", "Cancel", Kit::At(0, -130, 260, 64), packs, "CancelReset", kCancelInfo);
    Kit::GazeOnly(*packs->confirmationBoard);
}

void BuildBaseRepair(Transform& b) {
    Heading(b, "BASE REPAIR", 180, 34);
    // Lies in the same place as the paywall made below, which is larger and covers it. With the
    // paywall hidden, this line is what the player sees.
    Kit::BoardText(b, "Base Whole", "The base is whole", Kit::At(0, 95, 600, 50), 30);
    auto* repair = SceneKit::Object("Base Repair", &b)->AddComponent<BaseRepair>();
    repair->repairOneIncrement = MenuSkillBoards::kRepairSecondsPerPoint;
    engine::Image* paywall = SceneKit::Panel(b, "Repair Paywall", Color{0.12f, 0.14f, 0.18f, 1.0f}, Kit::At(0, 95, 900, 130));
    // From here on places are relative to the paywall's middle, not the board's, and the parts
    // appear and vanish with it.
    Transform& p = paywall->transform();
    repair->paywallRepair = &paywall->gameObject();
    Kit::BoardText(p, "Timer Label", "Free repair in", Kit::At(-300, 30, 260, 44), 28);
    repair->timerText = Kit::BoardText(p, "Timer", "", Kit::At(-110, 30, 140, 44), 32);
    repair->timerText->color(kMarkColor);
    Kit::BoardText(p, "Cost Label", "or now for", Kit::At(-300, -30, 260, 44), 28);
    repair->repairCostText = Kit::BoardText(p, "Cost", "", Kit::At(-110, -30, 140, 44), 32);
    repair->repairCostText->color(kMarkColor);
    Kit::BoardText(p, "Cost Currency", "Shards", Kit::At(10, -30, 100, 44), 28);
    Kit::GazeButton(p, "Repair Now", "Repair now", Kit::At(280, 0, 260, 60), repair, "RepairNow",
                    "Repair the base now for the Shards shown");
    paywall->gameObject().SetActive(false);
}

// One line of the supply box: what a box gives, what an upgrade adds and its price, and its button.
void SupplyLine(Transform& b, const char* title, float y, engine::Handle<Text>& current, engine::Handle<Text>& step,
                engine::Handle<Text>& cost, const char* currency, UpgradeSupplyBox& box, const char* method,
                const char* info) {
    Kit::BoardText(b, std::string(title) + " Title", title, Kit::At(-320, y, 260, 44), 26, engine::TextAnchor::MiddleLeft);
    // The three handles are references to the supply box's own fields, so assigning them here is
    // what connects the texts to the component. One function can therefore serve both the rounds
    // and the base repair.
    current = Kit::BoardText(b, std::string(title) + " Now", "", Kit::At(-150, y, 80, 44), 30);
    current->color(kMarkColor);
    Kit::BoardText(b, std::string(title) + " Plus", "+", Kit::At(-95, y, 30, 44), 28);
    step = Kit::BoardText(b, std::string(title) + " Step", "", Kit::At(-60, y, 60, 44), 28);
    Kit::BoardText(b, std::string(title) + " For", "for", Kit::At(0, y, 60, 44), 26);
    cost = Kit::BoardText(b, std::string(title) + " Cost", "", Kit::At(60, y, 80, 44), 28);
    Kit::BoardText(b, std::string(title) + " Currency", currency, Kit::At(110, y, 30, 44), 26);
    Kit::GazeButton(b, std::string(title) + " Upgrade", "Upgrade", Kit::At(310, y, 220, 46), &box, method, info);
}

// The first two rows share SupplyLine. The permanent one is laid out by hand, because it has no
// current value and shows two steps in one text.
void BuildSupplyBox(Transform& b) {
    Heading(b, "SUPPLY BOX", -10, 34);
    auto* box = SceneKit::Object("Supply Box Upgrades", &b)->AddComponent<UpgradeSupplyBox>();
    SupplyLine(b, "Rounds a box", -70, box->txtAmmoCurrent, box->txtAmmoUpgradeValue, box->txtAmmoCost, "S", *box,
               "UpgradeAmmoSupply", "Upgrade the rounds of a supply box until the menu loads again");
    SupplyLine(b, "Base repair a box", -130, box->txtBaseCurrent, box->txtBaseUpgradeValue, box->txtBaseCost, "S", *box,
               "UpgradeBaseSupply", "Upgrade the base repair of a supply box until the menu loads again");
    Kit::BoardText(b, "Permanent Title", "Both, for good", Kit::At(-320, -190, 260, 44), 26,
                   engine::TextAnchor::MiddleLeft);
    // Put together once, from the values the component starts with: steps of 10 and 5 would read
    // "+10 / +5". A later change to those values does not reach this text.
    const std::string both = "+" + std::to_string(box->ammoUpgradeValue) + " / +" + std::to_string(box->baseUpgradeValue);
    Kit::BoardText(b, "Permanent Step", both, Kit::At(-75, -190, 140, 44), 26);
    Kit::BoardText(b, "Permanent For", "for", Kit::At(0, -190, 60, 44), 26);
    // The one text of this row that the component receives, since the step is already written.
    box->txtPermaUpgradeCost = Kit::BoardText(b, "Permanent Cost", "", Kit::At(60, -190, 80, 44), 28);
    Kit::BoardText(b, "Permanent Currency", "Z", Kit::At(110, -190, 30, 44), 26);
    Kit::GazeButton(b, "Permanent Upgrade", "Upgrade", Kit::At(310, -190, 220, 46), box, "PermanentUpgrade",
                    "Upgrade both for good, for Zollars");
    Kit::BoardText(b, "Supply Note", "the fight's supply boxes give these", Kit::At(0, -260, 700, 36), 22);
}

// The parts fill separate bands of the 720-high board: heading and openers above 220, base repair
// down to 30, supply box below that. Making a section taller means moving its neighbours.
void BuildTradeBoard() {
    engine::Canvas* canvas =
        BoardAt("Trade Board", MenuSkillBoards::kTradeBoardAngle, MenuSkillBoards::kBoardDistance, {960.0f, 720.0f});
    Transform& b = canvas->transform();
    Heading(b, "TRADES", 325, 36);
    BuildBaseRepair(b);
    BuildSupplyBox(b);
    BuildTrades(b);
    Kit::GazeOnly(canvas->gameObject());
}

}  // namespace

// The two boards share no objects, so neither depends on the other being built first.
void MenuSkillBoards::Build() {
    BuildSkillBoard();
    BuildTradeBoard();
}
