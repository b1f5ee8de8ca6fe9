/*
 * Builds the parts of the menu that show and unlock progress. World boards are placed around the
 * player's start by angle and distance, while screen parts hang on the canvas passed to Build. The
 * functions here only create objects and wire texts, images and thresholds into menu components,
 * which fill them in later; that is why many texts start empty. The crosshair items come from a
 * prefab registered separately under kItemPrefab, and the shop object receives that prefab with
 * the position its grid starts from.
 */
#include "scenes/MenuProgressBoards.h"

#include <string>

#include "combat/Reticles_MasterList.h"
#include "menu/CanvasScoreDisplayManager.h"
#include "menu/CoreTierUnlock.h"
#include "menu/CrossHairShop_List.h"
#include "menu/CrossHair_Item_Info.h"
#include "menu/DisplayInfoText.h"
#include "menu/DisplayReticle.h"
#include "menu/OnTextValueChanged_Script.h"
#include "menu/PlBoardLevelSlider.h"
#include "menu/PlayerBoardManager.h"
#include "menu/PortalCores_MenuNumber.h"
#include "menu/SetImageReticleCanvas.h"
#include "menu/ShowUnlockerTier_Manager.h"
#include "menu/TimedPanel.h"
#include "menu/Unlocker_Menu.h"
#include "platform/core/Engine.h"
#include "platform/fx/SpriteRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitive.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "scenes/CrosshairCatalogue.h"
#include "scenes/MenuBoardKit.h"
#include "scenes/MenuGazeHud.h"

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using Kit = MenuBoardKit;

namespace {

// The crosshair wall stands 11 m away, 75 degrees to the right, facing the player; its three rows
// of nine fill the view there. An item is 1.8 m square on the wall's 2 m grid.
constexpr float kWallYaw = 75.0f;
constexpr float kWallDistance = 11.0f;
// Height of the top row's middle. With rows 2 m apart the others are at 2.9 and 0.9, so the lowest
// items, 0.9 m from middle to edge, just reach the floor.
constexpr float kWallTopRow = 4.9f;
// At 1.8 m for 450 units, one canvas unit is 0.004 m.
constexpr float kItemSide = 450.0f;  // canvas units
// Scales a sprite inside the item's own canvas scale, so one sprite unit becomes 430 * 0.004 =
// 1.72 m.
constexpr float kPictureScale = 430.0f;  // a 64-pixel crosshair about 1.1 m wide on the item
// The record board stands behind the right shoulder, clear of the wall.
constexpr float kRecordYaw = 145.0f;
constexpr float kRecordDistance = 4.5f;

const Color kOverlay{0.05f, 0.06f, 0.08f, 0.8f};
const Color kAnnouncementBacking{0.95f, 0.95f, 0.97f, 0.95f};
const Color kHighlight{1.0f, 0.85f, 0.3f, 1.0f};

// A point on a circle around the world's origin, with yaw 0 along +z and 90 along +x. For example,
// yaw 90 at distance 4 gives x = 4 and z = 0. Using the same yaw for a board's rotation turns it
// to face the middle.
Vector3 Around(float yaw, float distance, float height) {
    const float radians = yaw * engine::Mathf::Deg2Rad;
    return {distance * std::sin(radians), height, distance * std::cos(radians)};
}

// Makes the template for one crosshair on the wall. It leaves the price text empty and sets no
// sprite, since both differ from item to item.
GameObject* BuildItem() {
    GameObject* item = SceneKit::Object(MenuProgressBoards::kItemPrefab);
    auto* canvas = item->AddComponent<engine::Canvas>();
    canvas->renderMode(engine::RenderMode::WorldSpace);
    engine::RectTransform::Of(*item).sizeDelta({kItemSide, kItemSide});
    item->transform().localScale({Kit::kBoardScale, Kit::kBoardScale, Kit::kBoardScale});
    // The canvas draws over sprites, so the picture needs a backing from the world rather than
    // from the canvas.
    Kit::SolidBack(*item, "Board", {kItemSide, kItemSide}, Kit::kBoardColor);

    GameObject* picture = SceneKit::Object("Picture", &item->transform());
    // Moved up to leave the bottom strip to the price, and 5 units (2 cm) towards the player so
    // that it stands clear of the backing.
    picture->transform().localPosition({0.0f, 45.0f, -5.0f});
    picture->transform().localScale({kPictureScale, kPictureScale, kPictureScale});
    auto* sprite = picture->AddComponent<engine::SpriteRenderer>();

    auto* info = item->AddComponent<CrossHair_Item_Info>();
    info->priceText = Kit::BoardText(item->transform(), "Price", "", Kit::At(0, -170, kItemSide, 90), 64);
    item->AddComponent<DisplayReticle>()->spriteRendererGObject = sprite;
    // The button calls the item's own CrossHair_Item_Info, so the listener belongs to the same
    // object as the price it charges.
    item->AddComponent<engine::Button>()->onClick.AddListener(info, "BuyThisCrossHair");
    item->AddComponent<engine::BoxCollider>()->size({kItemSide, kItemSide, 8.0f});
    item->AddComponent<DisplayInfoText>()->infoText = "Buy this crosshair for your scopes";
    Kit::GazeOnly(*item);
    return item;
}

// A lock across one row of the wall, a little nearer the player, so the gaze meets it first.
void BuildRowLock(const engine::Transform& start, int row, UnlockProperty choice, int threshold,
                  const std::string& opensWith) {
    // Measured in the grid's own axes from its first item: 8 m along reaches the middle of nine
    // columns, 2 m down is one row, and -0.4 comes towards the player. Row 0 is the top row, so
    // row 1 lies 2 m below the start.
    const Vector3 middle = start.position() + start.rotation() * Vector3{8.0f, -2.0f * static_cast<float>(row), -0.4f};
    // At the item's scale 4500 by 480 units is 18 by 1.92 m. That covers nine items, 17.8 m from
    // edge to edge, and stays within the 2 m row pitch, so the locks of neighbouring rows do not
    // overlap.
    engine::Canvas* lock = Kit::WorldBoard("Crosshair Row Lock " + std::to_string(row + 1), middle, kWallYaw,
                                           {4500.0f, 480.0f}, kOverlay);
    Kit::BoardText(lock->transform(), "Reason", "Locked: opens " + opensWith, Kit::At(0, 0, 4400, 300), 130);
    auto* unlocker = lock->gameObject().AddComponent<Unlocker_Menu>();
    unlocker->choice = choice;
    unlocker->unlockNumber = threshold;
    lock->gameObject().AddComponent<engine::BoxCollider>()->size({4500.0f, 480.0f, 8.0f});
    lock->gameObject().AddComponent<DisplayInfoText>()->infoText = "These crosshairs open " + opensWith;
    Kit::GazeOnly(lock->gameObject());
}

void BuildCrosshairWall() {
    CrosshairCatalogue::Build();
    GameObject* start = SceneKit::Object("Crosshair Grid Start");
    const Quaternion facing = Quaternion::Euler(0.0f, kWallYaw, 0.0f);
    const Vector3 wallMiddle = Around(kWallYaw, kWallDistance, kWallTopRow);
    // The grid is laid out from its first column, so the start is shifted half the wall's width to
    // the left: nine columns 2 m apart put 16 m between the first and last middles, and half of
    // that is 8. The row locks rely on the same 8 m to find the middle again.
    start->transform().position(wallMiddle - facing * Vector3{8.0f, 0.0f, 0.0f});
    start->transform().rotation(facing);

    // Its middle is at 6.45 m and it is about 0.9 m tall, which leaves a narrow gap above the top
    // row's upper edge at 5.8 m.
    engine::Canvas* heading = Kit::WorldBoard("Crosshair Heading", wallMiddle + Vector3{0.0f, 1.55f, 0.0f}, kWallYaw,
                                              {2200.0f, 230.0f});
    Kit::BoardText(heading->transform(), "Title", "CROSSHAIRS FOR YOUR SCOPES",
                   Kit::At(0, 0, 2150, 200), 120);
    Kit::GazeOnly(heading->gameObject());

    auto* shop = SceneKit::Object("CrossHairShop_List")->AddComponent<CrossHairShop_List>();
    shop->startPosition = &start->transform();
    shop->crossHairHolderGameObject = engine::Prefab(MenuProgressBoards::kItemPrefab);

    // The wording is written for a threshold of 1 and does not follow the constant, unlike the
    // core row's text below.
    BuildRowLock(start->transform(), 1, UnlockProperty::Mission, MenuProgressBoards::kMissionRowOpensAt,
                 "once you have played a mission");
    BuildRowLock(start->transform(), 2, UnlockProperty::PowerCores, MenuProgressBoards::kCoreRowOpensAt,
                 "with " + std::to_string(MenuProgressBoards::kCoreRowOpensAt) + " portal cores");
}

engine::Text* RecordLine(engine::Transform& board, int line, const std::string& title) {
    const float y = 230.0f - 46.0f * static_cast<float>(line);
    Kit::BoardText(board, title, title, Kit::At(-150, y, 520, 44), 30, engine::TextAnchor::MiddleLeft);
    engine::Text* value = Kit::BoardText(board, title + " Value", "", Kit::At(300, y, 240, 44), 32,
                                         engine::TextAnchor::MiddleRight);
    value->color(kHighlight);
    return value;
}

void BuildRecordBoard() {
    engine::Canvas* board = Kit::WorldBoard("Record Board", Around(kRecordYaw, kRecordDistance, MenuGazeHud::kEyeHeight),
                                            kRecordYaw, {900.0f, 720.0f});
    engine::Transform& b = board->transform();
    Kit::BoardText(b, "Heading", "YOUR RECORD", Kit::At(0, 310, 860, 60), 40);
    auto* records = board->gameObject().AddComponent<PlayerBoardManager>();
    records->skillTier = RecordLine(b, 0, "Tier");
    records->mission = RecordLine(b, 1, "Missions played");
    records->powerCores = RecordLine(b, 2, "Portal cores");
    records->shards = RecordLine(b, 3, "Shards");
    records->zollars = RecordLine(b, 4, "Zollars");
    records->totalKills = RecordLine(b, 5, "Kills");
    records->headshots = RecordLine(b, 6, "Head shots");
    records->highestHeadStreak = RecordLine(b, 7, "Longest head-shot streak");
    records->bestSurvivalTime = RecordLine(b, 8, "Longest HardCore survival");
    records->lazyModeTopKills = RecordLine(b, 9, "Most Lazy Mode kills");

    Kit::BoardText(b, "Kill Bar Title", "Kills on the way to 1000", Kit::At(-150, -250, 520, 40), 26,
                   engine::TextAnchor::MiddleLeft);
    engine::Slider* slider = Kit::Bar(b, "Kill Bar", Kit::At(250, -250, 300, 20), Color{0.85f, 0.2f, 0.2f, 1.0f});
    // The title above names the same 1000, so the two have to change together.
    slider->maxValue(1000.0f);
    board->gameObject().AddComponent<PlBoardLevelSlider>()->levelSlider = slider;
    Kit::BoardText(b, "Pillar Note", "The pillar beside turns gold with your first victory", Kit::At(0, -310, 860, 40), 24);
    Kit::GazeOnly(board->gameObject());
}

// Stone with a dark band, until the first victory gilds it.
void BuildVictoryPillar() {
    GameObject* pillar = SceneKit::Object("Victory Pillar");
    // 25 degrees further round than the record board at the same distance, which puts it beside
    // the board as the note there says.
    pillar->transform().position(Around(kRecordYaw + 25.0f, kRecordDistance, 0.0f));
    GameObject* stone = engine::CreatePrimitive(engine::PrimitiveType::Cube, "Pillar Stone", Color{0.45f, 0.45f, 0.48f, 1.0f});
    stone->transform().SetParent(&pillar->transform(), false);
    // Half of the 2.2 m height, so the stone stands on the floor instead of sinking into it.
    stone->transform().localPosition({0.0f, 1.1f, 0.0f});
    stone->transform().localScale({0.6f, 2.2f, 0.6f});
    auto* surface = stone->GetComponent<engine::MeshRenderer>();
    // The second material is the dark band. The gold one is not applied here but handed to the
    // unlock component below, which sits on the parent object and not on the stone.
    surface->sharedMaterials({surface->sharedMaterial(), engine::Material::Create(Color{0.15f, 0.15f, 0.17f, 1.0f})});
    auto* unlock = pillar->AddComponent<CoreTierUnlock>();
    unlock->unlockAtTier = MenuProgressBoards::kPillarTier;
    unlock->addUnlockMaterial = engine::Material::Create(Color{0.95f, 0.75f, 0.2f, 1.0f});
}

engine::Text* ScreenText(engine::Transform& parent, const std::string& name, const std::string& text,
                         const SceneKit::Place& place, int size, Color color) {
    engine::Text* label = SceneKit::Label(parent, name, text, place, size);
    label->color(color);
    return label;
}

// The balances along the top left: Zollars and Shards follow every change, the portal cores are
// those of the moment the menu opened.
void BuildBalances(engine::Transform& screen) {
    // Holds only the Zollars and Shards texts. The core count is given to its own component
    // further down, so it does not take part in this manager's updates.
    auto* balances = SceneKit::Object("Balances", &screen)->AddComponent<CanvasScoreDisplayManager>();
    const Color light{0.9f, 0.92f, 0.95f, 1.0f};
    ScreenText(screen, "Zollars Title", "Zollars", {{0.0f, 0.95f}, {90.0f, 0.0f}, {160.0f, 50.0f}}, 32, light);
    balances->zollars = ScreenText(screen, "Zollars Balance", "", {{0.0f, 0.95f}, {230.0f, 0.0f}, {120.0f, 50.0f}}, 36,
                                   kHighlight);
    balances->zollars->gameObject().AddComponent<OnTextValueChanged_Script>();
    ScreenText(screen, "Shards Title", "Shards", {{0.0f, 0.95f}, {90.0f, -50.0f}, {160.0f, 50.0f}}, 32, light);
    balances->shards = ScreenText(screen, "Shards Balance", "", {{0.0f, 0.95f}, {230.0f, -50.0f}, {120.0f, 50.0f}}, 36,
                                  kHighlight);
    ScreenText(screen, "Cores Title", "Cores", {{0.0f, 0.95f}, {90.0f, -100.0f}, {160.0f, 50.0f}}, 32, light);
    engine::Text* cores =
        ScreenText(screen, "Cores Count", "", {{0.0f, 0.95f}, {230.0f, -100.0f}, {120.0f, 50.0f}}, 36, kHighlight);
    cores->gameObject().AddComponent<PortalCores_MenuNumber>()->portalCOres = cores;
}

// Makes one hidden announcement and returns its panel. The text inside is handed back through
// line, because the manager needs both the panel to show and the text to write.
engine::GameObject* AnnouncementPanel(engine::Transform& screen, const std::string& name, float y, engine::Text*& line) {
    engine::Image* panel = SceneKit::Panel(screen, name, kAnnouncementBacking, {{0.5f, y}, {0.0f, 0.0f}, {700.0f, 100.0f}});
    // Announcements appear over the play area, so touches have to pass through them.
    panel->raycastTarget(false);
    line = SceneKit::Label(panel->transform(), name + " Text", "", {{0.5f, 0.5f}, {0.0f, 0.0f}, {680.0f, 90.0f}}, 60);
    panel->gameObject().AddComponent<TimedPanel>();
    panel->gameObject().SetActive(false);
    return &panel->gameObject();
}

// The manager's object is not a child of the panels, so it stays active while they are hidden.
void BuildAnnouncements(engine::Transform& screen) {
    auto* manager = SceneKit::Object("ShowUnlockerTier_Manager")->AddComponent<ShowUnlockerTier_Manager>();
    engine::Text* tier = nullptr;
    engine::Text* core = nullptr;
    // On a 1080-high canvas 0.78 and 0.67 are about 119 units apart. The panels are 100 tall, so
    // both can show at once without covering each other.
    manager->panelAnimatedTiers = AnnouncementPanel(screen, "Tier Announcement", 0.78f, tier);
    manager->panelAnimatedCores = AnnouncementPanel(screen, "Portal Core Announcement", 0.67f, core);
    manager->tier = tier;
    manager->core = core;
}

// On the right of the screen, between the mode buttons and the action button.
void BuildPreview(engine::Transform& screen) {
    // The tagged holder with the component stays active, and only the panel inside it is hidden.
    // The panel reaches up to 740 on a 1080-high canvas, below the HardCore button, whose lower
    // edge is at about 789.
    GameObject* preview = SceneKit::Element(screen, "Crosshair Preview", {{0.85f, 0.5f}, {0.0f, 0.0f}, {330.0f, 400.0f}});
    preview->tag(SetImageReticleCanvas::kTag);
    auto* canvas = preview->AddComponent<SetImageReticleCanvas>();
    engine::Image* shown = SceneKit::Panel(preview->transform(), "Preview Panel", Color{0.05f, 0.06f, 0.08f, 0.97f},
                                           Kit::At(0, 0, 330, 400));
    shown->raycastTarget(false);
    canvas->reticleImage = SceneKit::Panel(shown->transform(), "Preview Crosshair", Color::white(), Kit::At(0, 30, 280, 280));
    canvas->reticleImage->raycastTarget(false);
    canvas->price = ScreenText(shown->transform(), "Preview Price", "", Kit::At(0, -160, 320, 60), 40, kHighlight);
    shown->gameObject().SetActive(false);
}

// Drawn over the HardCore button, it takes the touches until the tier opens the mode.
void BuildHardCoreLock(engine::Transform& screen) {
    // Anchor, offset and size repeat those of the HardCore button in MenuScene, so moving one
    // means moving the other. The panel stays a raycast target, unlike the announcements and the
    // preview, since catching the touches is its purpose.
    engine::Image* lock = SceneKit::Panel(screen, "HardCore Lock", Color{0.08f, 0.08f, 0.1f, 0.95f},
                                          {{1.0f, 0.76f}, {-200.0f, 0.0f}, {340.0f, 64.0f}});
    SceneKit::Label(lock->transform(), "HardCore Lock Label",
                    "HardCore: Tier " + std::to_string(MenuProgressBoards::kHardCoreOpensAtTier),
                    {{0.5f, 0.5f}, {0.0f, 0.0f}, {340.0f, 64.0f}}, 28)
        ->color(Color{0.6f, 0.6f, 0.65f, 1.0f});
    // The same component as on the crosshair row locks, here compared against the tier.
    auto* unlocker = lock->gameObject().AddComponent<Unlocker_Menu>();
    unlocker->choice = UnlockProperty::Tier;
    unlocker->unlockNumber = MenuProgressBoards::kHardCoreOpensAtTier;
}

}  // namespace

// Registers the function that makes the item, under the same name BuildCrosshairWall uses to ask
// for the prefab.
void MenuProgressBoards::RegisterPrefabs() { engine::Prefab::Register(kItemPrefab, BuildItem); }

// Call this after the mode buttons are on the canvas: the HardCore lock covers its button only
// because it is added later.
void MenuProgressBoards::Build(engine::Transform& screen) {
    BuildCrosshairWall();
    BuildRecordBoard();
    BuildVictoryPillar();
    BuildBalances(screen);
    BuildAnnouncements(screen);
    BuildPreview(screen);
    BuildHardCoreLock(screen);
}
