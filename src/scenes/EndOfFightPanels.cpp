#include <string>

#include "combat/DisplayPlayerHealth.h"
#include "combat/ThePlayerGameObject.h"
#include "data/Scene_Manager.h"
#include "menu/DisplayInfoText.h"
#include "menu/GazeHeldSheet.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/EndOfFightPrefabs.h"
#include "scenes/FightHudLayout.h"
#include "scenes/MenuBoardKit.h"
#include "scenes/SceneKit.h"
#include "world/DisplayScore_LazyMode.h"
#include "world/DisplayScore_SinglePlayer.h"
#include "world/EndGameScore_SinglePlayer.h"
#include "world/EndGame_Score_LazyMode.h"
#include "world/FightCounterLines.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using Kit = MenuBoardKit;

constexpr Color kSheet{0.05f, 0.06f, 0.08f, 0.88f};
constexpr Color kTitleGold{1.0f, 0.82f, 0.3f, 1.0f};
constexpr int kPanelOrder = 8;  // over the fight HUD
constexpr float kBoardFaceAbove = 2.3f;
// The sheet stands 60 units above the middle; its two buttons sit under the lines, clear of the
// fire, aim and stick controls.
const SceneKit::Place kSheetPlace{{0.5f, 0.5f}, {0.0f, 60.0f}, {880.0f, 640.0f}};
const SceneKit::Place kMenuButton{{0.5f, 0.5f}, {-170.0f, -270.0f}, {300.0f, 80.0f}};
const SceneKit::Place kRecapButton{{0.5f, 0.5f}, {170.0f, -270.0f}, {300.0f, 80.0f}};

// One line of the panel: its name on the left, its value on the right, 70 units apart from the next.
engine::Text* Line(engine::Transform& sheet, const std::string& name, int row) {
    const float y = 170.0f - 70.0f * static_cast<float>(row);
    SceneKit::Label(sheet, name + " Name", name, {{0.5f, 0.5f}, {-230.0f, y}, {400.0f, 60.0f}}, 40,
                    engine::TextAnchor::MiddleRight);
    return SceneKit::Label(sheet, name, "", {{0.5f, 0.5f}, {230.0f, y}, {400.0f, 60.0f}}, 40,
                           engine::TextAnchor::MiddleLeft);
}

void CounterLines(engine::Transform& sheet, FightCounterLines& lines, int firstRow) {
    lines.shards = Line(sheet, "Shards", firstRow);
    lines.kills = Line(sheet, "Kills", firstRow + 1);
    lines.headShots = Line(sheet, "Head Shots", firstRow + 2);
    lines.headStreak = Line(sheet, "Best Streak", firstRow + 3);
}

Scene_Manager* SceneManagerForButtons(GameObject& panel) {
    if (auto* manager = engine::FindObjectOfType<Scene_Manager>(true)) return manager;
    return panel.AddComponent<Scene_Manager>();
}

// The panel's visible part: a dark sheet with the title, the lines the caller adds, the way back
// to the menu and the button that raises the score board.
GameObject* ScoreSheet(engine::Transform& panel, engine::Text*& title, RisingScoreBoard& board,
                       engine::Handle<engine::Behaviour>& clicking) {
    engine::Image* sheet = SceneKit::Panel(panel, "Score", kSheet, kSheetPlace);
    title = SceneKit::Label(sheet->transform(), "Title", "", {{0.5f, 0.5f}, {0.0f, 250.0f}, {840.0f, 90.0f}}, 48);
    title->color(kTitleGold);
    Scene_Manager* manager = SceneManagerForButtons(board.gameObject());
    engine::Transform& face = sheet->transform();
    engine::Button* toMenu = SceneKit::Button(face, "Score Menu", "Menu", kMenuButton, manager, "LoadSceneMainMenu");
    engine::Button* recap = SceneKit::Button(face, "Score Recap", "Board", kRecapButton, &board, "DisplayScore");
    recap->onClick.AddListener(&board, "BringItUp");
    clicking = toMenu;
    return &sheet->gameObject();
}

// The rising board, under the ground ahead of the player, facing back along -z. It stops a unit
// below the player's feet, so its face is hung above that point, at the player's chest.
template <class Board>
Board* RisingBoard(const std::string& name) {
    Vector3 at{0.0f, -EndOfFightPrefabs::kBoardDepth, EndOfFightPrefabs::kBoardAhead};
    // The rig may still be switched off while the scene is built.
    if (auto* player = engine::FindObjectOfType<ThePlayerGameObject>(true)) at = player->transform().position() + at;
    GameObject* root = SceneKit::Object(name);
    root->transform().position(at);
    auto* board = root->AddComponent<Board>();
    engine::Canvas* canvas = Kit::WorldBoard(name + " Face", at + Vector3{0.0f, kBoardFaceAbove, 0.0f}, 0.0f,
                                             {700.0f, 420.0f});
    canvas->transform().SetParent(&root->transform(), true);
    engine::Transform& face = canvas->transform();
    Kit::BoardText(face, "Board Title", "THIS FIGHT", Kit::At(0, 160, 640, 60), 40);
    const char* names[] = {"Zollars", "Kills", "Head Shots", "Best Streak"};
    engine::Handle<engine::Text>* values[] = {&board->zollars, &board->kills, &board->headShots, &board->headStreak};
    for (int row = 0; row < 4; ++row) {
        const float y = 80.0f - 70.0f * static_cast<float>(row);
        Kit::BoardText(face, names[row], names[row], Kit::At(-150, y, 300, 56), 34, engine::TextAnchor::MiddleRight);
        *values[row] = Kit::BoardText(face, std::string(names[row]) + " Value", "0", Kit::At(170, y, 300, 56), 34,
                                      engine::TextAnchor::MiddleLeft);
    }
    Kit::GazeOnly(canvas->gameObject());
    return board;
}

// The HUD's damage panel, which the death fade shows the panel through; a canvas of its own when
// the scene has no fight HUD.
engine::Image* DamagePanel() {
    if (auto* health = engine::FindObjectOfType<DisplayPlayerHealth>(true); health && health->damagePannel)
        return health->damagePannel.get();
    engine::Log::Warning("The end panel finds no fight HUD; it takes a canvas of its own");
    engine::Canvas* canvas = SceneKit::ScreenCanvas("End Panel", kPanelOrder);
    engine::Image* damage =
        SceneKit::Panel(canvas->transform(), "Damage Panel", {0.0f, 0.0f, 0.0f, 0.0f}, FightHudLayout::Cover());
    damage->raycastTarget(false);
    return damage;
}

}  // namespace

GameObject* EndOfFightPrefabs::AddSinglePlayerPanel() {
    engine::Image* damage = DamagePanel();
    auto* panel = damage->gameObject().AddComponent<DisplayScore_SinglePlayer>();
    auto* board = RisingBoard<EndGameScore_SinglePlayer>("Score Board");
    // The sheet lies over the fight HUD; the death fade on the damage panel shows it.
    engine::Canvas* above = SceneKit::ScreenCanvas("End Score", kPanelOrder);
    engine::Text* title = nullptr;
    GameObject* sheet = ScoreSheet(above->transform(), title, *board, panel->enableClicking);
    panel->title = title;
    panel->core = Line(sheet->transform(), "Portal Core", 0);
    panel->wave = Line(sheet->transform(), "Wave", 1);
    CounterLines(sheet->transform(), panel->counters, 2);
    panel->score = sheet;
    if (auto* health = engine::FindObjectOfType<DisplayPlayerHealth>(true)) health->displayScoreSP = panel;
    return &damage->gameObject();
}

void EndOfFightPrefabs::HoldSheetForTheGaze() {
    GameObject* sheet = nullptr;
    if (auto* lazy = engine::FindObjectOfType<DisplayScore_LazyMode>(true)) sheet = lazy->score.get();
    if (auto* panel = engine::FindObjectOfType<DisplayScore_SinglePlayer>(true)) sheet = panel->score.get();
    if (sheet == nullptr) return;
    sheet->AddComponent<GazeHeldSheet>();
    if (engine::Transform* toMenu = sheet->transform().Find("Score Menu"))
        toMenu->gameObject().AddComponent<DisplayInfoText>()->infoText = "Menu - back to the menu";
    if (engine::Transform* recap = sheet->transform().Find("Score Recap"))
        recap->gameObject().AddComponent<DisplayInfoText>()->infoText = "Board - raise this fight's score board";
}

GameObject* EndOfFightPrefabs::AddLazyPanel() {
    engine::Canvas* canvas = SceneKit::ScreenCanvas("Lazy End Panel", kPanelOrder);
    engine::Image* fade =
        SceneKit::Panel(canvas->transform(), "Lazy Fade", {0.0f, 0.0f, 0.0f, 0.0f}, FightHudLayout::Cover());
    // The fight goes on under it until the end comes.
    fade->raycastTarget(false);
    auto* panel = canvas->gameObject().AddComponent<DisplayScore_LazyMode>();
    panel->damagePannel = fade;
    auto* board = RisingBoard<EndGame_Score_LazyMode>("Lazy Score Board");
    engine::Text* title = nullptr;
    GameObject* sheet = ScoreSheet(canvas->transform(), title, *board, panel->enableClicking);
    panel->title = title;
    CounterLines(sheet->transform(), panel->counters, 1);
    panel->score = sheet;
    return &canvas->gameObject();
}
