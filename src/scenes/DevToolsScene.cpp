/*
 * Builds a test range for the developer tools out of small helpers that Build runs in turn. One
 * grid texture is made and shared by the board and the cube, each through a material of its own.
 * Grid Camera draws the board into a render texture that the monitor shows, so a change on the
 * board reaches the monitor through that camera. CellCube and Build keep the pointers to the
 * SetUvis and MakeHeadshots_UtilityTesting components, because Hud comes last and wires its
 * buttons to them.
 */
#include "scenes/DevToolsScene.h"

#include <memory>

#include "menu/GetRenderTexture.h"
#include "menu/MakeHeadshots_UtilityTesting.h"
#include "menu/MoveAndShoot.h"
#include "menu/ReadSliderValue.h"
#include "menu/ReadUVsFromObject.h"
#include "menu/SetColorCords.h"
#include "menu/SetUvis.h"
#include "menu/calculateNumbers.h"
#include "platform/core/Engine.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/RenderTexture.h"
#include "platform/gfx/Texture.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitive.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "scenes/RewardHud.h"
#include "scenes/SceneKit.h"
#include "scenes/ZombiePrefab.h"
#include "world/Walking_13.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

const Vector3 kEye{0.0f, 1.7f, -6.0f};
const Vector3 kLookAt{0.0f, 1.2f, 1.5f};
// The zombie stands left of the view and the monitor right of it, at the same depth, with the grid
// between them and one unit further back.
const Vector3 kZombieAt{-3.2f, 0.0f, 2.0f};
const Vector3 kGridAt{0.0f, 1.7f, 3.0f};
const float kGridSide = 2.0f;
const Vector3 kMonitorAt{3.2f, 1.7f, 2.0f};
const float kMonitorSide = 1.8f;
// Half the cube's 0.9 side, so that it rests on height 0.
const Vector3 kCubeAt{1.5f, 0.45f, 0.5f};
const Vector3 kMoverAt{-1.3f, 0.6f, -0.5f};

// Canvas places (1920 x 1080; two thirds of these on a 1280 x 720 screen).
const SceneKit::Place kKeys{{0.0f, 1.0f}, {360.0f, -140.0f}, {680.0f, 240.0f}};
const SceneKit::Place kSlider{{0.0f, 0.0f}, {330.0f, 120.0f}, {500.0f, 40.0f}};
const SceneKit::Place kReadOut{{0.0f, 0.0f}, {690.0f, 120.0f}, {180.0f, 60.0f}};
// The two buttons share a corner, a column and a size; 110 units between them less their height of
// 80 leaves a gap of 30.
const SceneKit::Place kApplyCell{{1.0f, 0.0f}, {-200.0f, 230.0f}, {300.0f, 80.0f}};
const SceneKit::Place kHeadShot{{1.0f, 0.0f}, {-200.0f, 120.0f}, {300.0f, 80.0f}};

const char* const kKeysText =
    "DEVELOPER TOOLS\n"
    "Left Alt: head shot on the zombie\n"
    "C: save the monitor's picture (ColorGrid.png)\n"
    "Mouse: turn the test mover\n"
    "W/S, A/D or arrows: move it\n"
    "Apply cell: the cube takes the waiting cell";

// A fully saturated colour of that hue (0..1 round the wheel) at that brightness.
Color Hue(float hue, float light) {
    // One curve serves all three channels, shifted by a third of the wheel each. Over the six
    // parts of k it climbs to 1, holds for two parts, falls, then stays at 0. Hue 0 gives red k =
    // 2 (full), green k = 0 and blue k = 4 (both dark), so pure red.
    auto channel = [hue](float offset) {
        float t = hue + offset;
        // Dropping the whole part wraps t into 0..1. The cast cuts towards zero, so this holds
        // only while hue is not negative.
        t -= static_cast<float>(static_cast<int>(t));
        const float k = 6.0f * t;
        if (k < 1.0f) return k;
        if (k < 3.0f) return 1.0f;
        if (k < 4.0f) return 4.0f - k;
        return 0.0f;
    };
    return {light * channel(1.0f / 3.0f), light * channel(0.0f), light * channel(2.0f / 3.0f), 1.0f};
}

// Every cell its own colour: the hue runs along a row, the brightness up a column.
std::shared_ptr<engine::Texture> ColourGrid() {
    const int n = DevToolsScene::kGridCells;
    auto grid = engine::Texture::Create(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Hue is divided by n, so the last column stops at 7/8 and does not come round to the
            // first column's red. Brightness is divided by n - 1, so it runs from 0.35 in row 0 to
            // 1 in the top row; the grid therefore needs at least two cells a side. Cell (5, 2)
            // gets hue 0.625 and light 0.536, which Hue turns into about (0, 0.13, 0.54), a blue.
            const float hue = static_cast<float>(x) / static_cast<float>(n);
            const float light = 0.35f + 0.65f * static_cast<float>(y) / static_cast<float>(n - 1);
            grid->SetPixel(x, y, Hue(hue, light));
        }
    }
    // A cell is a single pixel, so a smoothing filter would blend neighbours across the whole
    // quad; Point keeps the cells flat with hard edges.
    grid->filterMode(engine::FilterMode::Point);
    grid->wrapMode(engine::TextureWrapMode::Clamp);
    grid->name("Colour Grid");
    grid->Apply();
    return grid;
}

// Unlit, so the texture's colours show as they are whatever the sun does. Each call makes a new
// material, which lets CellCube shift its texture offset without moving the picture on the board.
std::shared_ptr<engine::Material> ScreenMaterial(std::shared_ptr<engine::Texture> texture) {
    auto material = engine::Material::Create();
    material->mainTexture(std::move(texture));
    material->unlit(true);
    return material;
}

void Lookout() {
    SceneKit::SunAndFloor({45.0f, 150.0f, 0.0f}, 30.0f, {0.30f, 0.32f, 0.30f});
    GameObject* eye = SceneKit::Object("Main Camera");
    eye->tag("MainCamera");
    eye->transform().position(kEye);
    // LookAt turns from where the eye stands, so the position has to be set first. The view drops
    // 0.5 over 7.5 units, just under 4 degrees.
    eye->transform().LookAt(kLookAt);
    eye->AddComponent<engine::Camera>()->backgroundColor({0.42f, 0.5f, 0.6f, 1.0f});
}

// Held where it stands, as the kinds line-up holds its zombies: with no player to walk at, its
// hands would drag it off.
void DebugZombie() {
    RewardHud::Build();
    GameObject* zombie = ZombiePrefab::Build(ZombieType::Walker);
    zombie->name("Debug Zombie");
    // A yaw of 160 degrees turns the zombie almost straight at the eye, which lies at about 158
    // degrees from it.
    zombie->transform().SetPositionAndRotation(kZombieAt, engine::Quaternion::Euler(0.0f, 160.0f, 0.0f));
    // The Walker prefab has to carry Walking_13 with its hip body already filled in, as both are
    // used straight away.
    zombie->GetComponent<Walking_13>()->hipMnplComponRigidBody->constraints(
        engine::RigidbodyConstraints::FreezePosition | engine::RigidbodyConstraints::FreezeRotation);
}

// Sets up the chain from board to camera to picture to monitor. The camera's target and the
// monitor's material hold the same render texture, so the monitor shows what the camera last drew.
void GridAndGrabber(const std::shared_ptr<engine::Texture>& grid) {
    // Quads face -z, so both face the view as they are.
    GameObject* board = engine::CreatePrimitive(engine::PrimitiveType::Quad, "Colour Grid");
    board->transform().position(kGridAt);
    board->transform().localScale({kGridSide, kGridSide, 1.0f});
    board->GetComponent<engine::MeshRenderer>()->sharedMaterial(ScreenMaterial(grid));
    board->AddComponent<SetColorCords>();
    board->AddComponent<ReadUVsFromObject>();

    auto picture = engine::RenderTexture::Create(DevToolsScene::kMonitorPixels, DevToolsScene::kMonitorPixels);
    picture->name("Grid Picture");
    GameObject* lens = SceneKit::Object("Grid Camera");
    // Far enough back that a dark border shows round the grid on the monitor.
    lens->transform().position(kGridAt - Vector3{0.0f, 0.0f, 2.6f});
    auto* camera = lens->AddComponent<engine::Camera>();
    // At 2.6 units a 50 degree view reaches 2.6 * tan(25), about 1.21, to each side of the middle.
    // The grid reaches 1.0, which leaves a border of about 0.21.
    camera->fieldOfView(50.0f);
    camera->targetTexture(picture);
    camera->clearFlags(engine::CameraClearFlags::SolidColor);
    camera->backgroundColor({0.05f, 0.05f, 0.07f, 1.0f});

    GameObject* monitor = engine::CreatePrimitive(engine::PrimitiveType::Quad, "Grid Monitor");
    monitor->transform().position(kMonitorAt);
    monitor->transform().rotation(engine::Quaternion::Euler(0.0f, 25.0f, 0.0f));
    monitor->transform().localScale({kMonitorSide, kMonitorSide, 1.0f});
    monitor->GetComponent<engine::MeshRenderer>()->sharedMaterial(ScreenMaterial(picture));
    auto* grabber = monitor->AddComponent<GetRenderTexture>();
    // The grabber is given the camera and not the picture, so the camera has to keep its target
    // texture.
    grabber->cam = camera;
    grabber->outputFolder = std::string(DevToolsScene::kPictureFolder);
}

// The cube draws a mesh of its own, so the cell it takes shows on it alone.
SetUvis* CellCube(const std::shared_ptr<engine::Texture>& grid) {
    GameObject* cube = engine::CreatePrimitive(engine::PrimitiveType::Cube, "Cell Cube");
    cube->GetComponent<engine::MeshFilter>()->sharedMesh(engine::Mesh::BuildPrimitive(engine::PrimitiveType::Cube));
    cube->transform().position(kCubeAt);
    cube->transform().localScale({0.9f, 0.9f, 0.9f});
    cube->transform().rotation(engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));
    // A whole cell's coordinate is its corner; shifted half a cell, the cube shows the cell's middle
    // and not the seam between neighbours.
    auto material = ScreenMaterial(grid);
    // With 8 cells this is 0.0625. Column 5 begins at 5/8 = 0.625 and its middle is 0.6875; row 2
    // begins at 0.25 and its middle is 0.3125.
    const float half = 0.5f / static_cast<float>(DevToolsScene::kGridCells);
    material->mainTextureOffset({half, half});
    cube->GetComponent<engine::MeshRenderer>()->sharedMaterial(material);
    auto* cell = cube->AddComponent<SetUvis>();
    // The cell size here and the half-cell shift above both come from kGridCells, and have to stay
    // in step with the texture that ColourGrid makes.
    cell->pixelSize = static_cast<float>(DevToolsScene::kGridCells);
    cell->tileXU = DevToolsScene::kStartColumn;
    cell->tileYV = DevToolsScene::kStartRow;
    return cell;
}

// A capsule with a nose along its own x, the way it moves ahead.
void Mover() {
    GameObject* mover = engine::CreatePrimitive(engine::PrimitiveType::Capsule, "Test Mover", {0.85f, 0.75f, 0.3f, 1.0f});
    mover->transform().position(kMoverAt);
    mover->transform().localScale({0.5f, 0.3f, 0.5f});
    GameObject* nose = engine::CreatePrimitive(engine::PrimitiveType::Cube, "Nose", {0.2f, 0.2f, 0.25f, 1.0f});
    // Parented without keeping its world pose, so the values below are in the mover's own space
    // and shrink with its scale: 0.6 along x becomes 0.3 units from the middle.
    nose->transform().SetParent(&mover->transform(), false);
    nose->transform().localPosition({0.6f, 0.4f, 0.0f});
    nose->transform().localScale({0.6f, 0.4f, 0.4f});
    mover->AddComponent<MoveAndShoot>();
}

// Builds the track with the slider on it, a fill inside the track and a text beside it that
// ReadSliderValue ties to the slider.
engine::Slider* SliderWithReadOut(engine::Transform& hud) {
    engine::Image* track = SceneKit::Panel(hud, "Slider", Color{0.08f, 0.09f, 0.11f, 0.9f}, kSlider);
    auto* slider = track->gameObject().AddComponent<engine::Slider>();
    slider->minValue(-1.0f);
    slider->maxValue(1.0f);
    engine::Image* fill = SceneKit::Panel(track->transform(), "Fill", Color{0.3f, 0.65f, 0.9f, 1.0f}, {});
    // The fill lies over the track and would otherwise catch the pointer before the slider does.
    fill->raycastTarget(false);
    engine::RectTransform& fillRect = engine::RectTransform::Of(fill->gameObject());
    // Anchored to both corners with no extra size, the fill takes its extent from the anchors
    // alone.
    fillRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    fillRect.sizeDelta({0.0f, 0.0f});
    slider->fillRect(&fillRect);
    // Set once the range and the fill are in place, so that the start value is taken against
    // -1..1; 0.239 lies about 62% of the way along.
    slider->value(DevToolsScene::kSliderStart);
    engine::Text* readOut = SceneKit::Label(hud, "Slider Value", "", kReadOut, 40);
    auto* reader = readOut->gameObject().AddComponent<ReadSliderValue>();
    reader->slider = slider;
    return slider;
}

// Both targets have to exist already. The buttons find their methods by name, so renaming
// SetEmUvis or MakeHeadshot means changing the strings here too.
void Hud(SetUvis* cell, MakeHeadshots_UtilityTesting* keys) {
    engine::Canvas* canvas = SceneKit::ScreenCanvas("Developer Tools Hud");
    engine::Transform& hud = canvas->transform();
    engine::Image* panel = SceneKit::Panel(hud, "Keys Panel", Color{0.0f, 0.0f, 0.0f, 0.55f}, kKeys);
    panel->raycastTarget(false);
    SceneKit::Label(panel->transform(), "Keys", kKeysText, {{0.5f, 0.5f}, {0.0f, 0.0f}, kKeys.size - engine::Vector2{30.0f, 20.0f}},
                    28, engine::TextAnchor::UpperLeft);
    SliderWithReadOut(hud);
    SceneKit::Button(hud, "Apply Cell", "Apply cell", kApplyCell, cell, "SetEmUvis");
    SceneKit::Button(hud, "Head Shot", "Head shot", kHeadShot, keys, "MakeHeadshot");
}

}  // namespace

void DevToolsScene::Build(engine::Scene&) {
    Lookout();
    DebugZombie();
    const std::shared_ptr<engine::Texture> grid = ColourGrid();
    GridAndGrabber(grid);
    SetUvis* cell = CellCube(grid);
    Mover();
    SceneKit::Object("Number Table")->AddComponent<calculateNumbers>();
    auto* keys = SceneKit::Object("Developer Keys")->AddComponent<MakeHeadshots_UtilityTesting>();
    keys->featureEnabled = true;
    Hud(cell, keys);
}
