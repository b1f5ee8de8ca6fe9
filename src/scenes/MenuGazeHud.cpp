/*
 * Builds the menu's surroundings in two independent halves. The world half makes the light, a
 * fenced floor and the player's rig, and puts the gaze selector on the rig's view camera. The
 * screen half fills a given canvas with the info line, the action button and, if asked, a pointer
 * and a centre dot. The screen pieces are marked with tags rather than returned, so renaming a tag
 * here cuts off whatever looks it up.
 */
#include "scenes/MenuGazeHud.h"

#include <cmath>
#include <vector>

#include "combat/PlayOneShoot.h"
#include "menu/ActivateByTouch.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "menu/ManyRaycasterImageDisable.h"
#include "menu/MenuPointerChange.h"
#include "menu/MenuRaycasterSelect.h"
#include "platform/gfx/Sprite.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Primitive.h"
#include "platform/render/Light.h"
#include "scenes/PlayerRigPrefab.h"
#include "scenes/SceneKit.h"
#include "scenes/SkillPrefabKit.h"

using engine::Color;
using engine::GameObject;

namespace {

// A round pointer sprite: a ring for the regular pointer, a filled disc for the picker.
engine::SpritePtr PointerSprite(const char* name, bool filled) {
    // The buffer starts zeroed, so pixels skipped below stay fully transparent.
    constexpr int kSize = 32;
    std::vector<std::uint8_t> rgba(kSize * kSize * 4, 0);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The half pixel measures from pixel centres, which keeps the shape symmetric: columns
            // 0 and 31 give -15.5 and 15.5. The disc covers distances below 14, and the ring keeps
            // only those between 10 and 14, so it is about 4 pixels thick and both leave a clear
            // margin at the image's edge.
            const float dx = x - kSize / 2 + 0.5f, dy = y - kSize / 2 + 0.5f;
            const float r = std::sqrt(dx * dx + dy * dy);
            const bool on = filled ? r < 14.0f : (r < 14.0f && r > 10.0f);
            if (!on) continue;
            // Four bytes per pixel, row after row: the pixel at x 2, y 1 starts at (1 * 32 + 2) *
            // 4 = 136. The ring comes out white and the disc amber, both about 90 percent opaque.
            std::uint8_t* p = &rgba[(y * kSize + x) * 4];
            p[0] = 255;
            p[1] = filled ? 200 : 255;
            p[2] = filled ? 60 : 255;
            p[3] = 230;
        }
    }
    return engine::Sprite::Create(name, kSize, kSize, std::move(rgba));
}

// Gives the object its own speaker and a tick to play through it. Each call adds new components,
// so call it once per object.
PlayOneShoot* TickSound(GameObject& object) {
    auto* speaker = object.AddComponent<engine::AudioSource>();
    auto* sound = object.AddComponent<PlayOneShoot>();
    sound->speaker = speaker;
    sound->clipToPlay = engine::SoundSynth::UiTick();
    return sound;
}

constexpr int kIgnoreRaycastLayer = 2;

// A wall along the floor's edges, so walking never takes the player off the floor. Thick, since
// the walk steps the player a little each frame and a thin wall is stepped through.
void BuildFence() {
    constexpr float kThickness = 2.0f;
    constexpr float kHeight = 2.5f;
    // Wall centres are drawn in by half a thickness so that the outer faces line up with the
    // floor's edge. On a floor 20 units a side, the centres lie 9 from the middle; the front and
    // back walls run the full 20, and the side walls are 16 long to fit between them without
    // overlapping at the corners.
    const float middle = MenuGazeHud::kFloorSide / 2.0f - kThickness / 2.0f;
    const float inner = MenuGazeHud::kFloorSide - 2.0f * kThickness;
    const Color stone{0.42f, 0.4f, 0.37f, 1.0f};
    struct Side { engine::Vector3 at, size; };
    const Side sides[] = {{{0.0f, kHeight / 2.0f, middle}, {MenuGazeHud::kFloorSide, kHeight, kThickness}},
                          {{0.0f, kHeight / 2.0f, -middle}, {MenuGazeHud::kFloorSide, kHeight, kThickness}},
                          {{middle, kHeight / 2.0f, 0.0f}, {kThickness, kHeight, inner}},
                          {{-middle, kHeight / 2.0f, 0.0f}, {kThickness, kHeight, inner}}};
    GameObject* fence = SceneKit::Object("Menu Fence");
    for (const Side& side : sides) {
        // Out of the gaze's way: a look past every board still meets nothing, so the pointer keeps its look.
        SkillPrefabKit::Block(&fence->transform(), "Fence Wall", stone, side.at, side.size)->layer(kIgnoreRaycastLayer);
    }
}

}  // namespace

// Each place is an anchor as a fraction of the canvas, an offset from it and a size; the last
// value asks for the pointer and dot.
const MenuGazeHud::ScreenPlaces MenuGazeHud::kMenuPlaces{{{0.5f, 0.16f}, {0.0f, 0.0f}, {1500.0f, 60.0f}},
                                                          {{0.85f, 0.2f}, {0.0f, 0.0f}, {300.0f, 120.0f}},
                                                          true};

void MenuGazeHud::AddSelector(GameObject& view) { view.AddComponent<MenuRaycasterSelect>(); }

// Returns the object carrying the view camera, or null when the rig or its camera is missing. The
// light, floor and fence are made before that check and stay in the scene either way, so a caller
// has to test the result before hanging anything on it.
GameObject* MenuGazeHud::BuildPlayer() {
    GameObject* sun = SceneKit::Object("Menu Light");
    sun->transform().rotation(engine::Quaternion::Euler(50.0f, -30.0f, 0.0f));
    sun->AddComponent<engine::Light>()->intensity(1.1f);

    GameObject* floor = engine::CreatePrimitive(engine::PrimitiveType::Cube, "Menu Floor", Color{0.3f, 0.29f, 0.27f, 1.0f});
    floor->tag("Floor");
    // A cube one unit high centred at -0.5 has its top at y = 0, the height the fence walls rise
    // from.
    floor->transform().position({0.0f, -0.5f, 0.0f});
    floor->transform().localScale({kFloorSide, 1.0f, kFloorSide});
    floor->AddComponent<engine::BoxCollider>();
    BuildFence();

    // The player's rig, its view camera carrying the gaze selector.
    GameObject* rig = engine::Instantiate(engine::Prefab(PlayerRigPrefab::kName));
    if (rig == nullptr) return nullptr;
    PlayerRigPrefab::Parts parts = PlayerRigPrefab::PartsOf(*rig);
    engine::Camera* view = parts.viewCamera.get();
    if (view == nullptr) return nullptr;
    view->backgroundColor(Color{0.09f, 0.1f, 0.13f, 1.0f});
    // The selector sits on the camera's own object, so it turns with the player's view.
    AddSelector(view->gameObject());
    return &view->gameObject();
}

// Every piece is parented to the given canvas. With the pointer flag off, just the info line and
// the action button are made.
void MenuGazeHud::BuildScreenParts(engine::Transform& canvas, const ScreenPlaces& places) {
    engine::Text* info = SceneKit::Label(canvas, "Info Line", "", places.infoLine, 40);
    info->color(Color{0.85f, 0.95f, 1.0f, 1.0f});
    info->gameObject().tag("InfoText");

    // The action button: a touch flips its toggle, the gaze clicks what it looks at.
    engine::Image* action =
        SceneKit::Panel(canvas, "Action Button", Color{0.85f, 0.55f, 0.1f, 0.95f}, places.actionButton);
    action->gameObject().tag("ActionButton");
    action->gameObject().AddComponent<ActivateByTouch>()->plyShot = TickSound(action->gameObject());
    // Centred and as large as the button, so the text has the whole face. It starts empty, like
    // the info line.
    SceneKit::Label(action->transform(), "Action Label", "", {{0.5f, 0.5f}, {0.0f, 0.0f}, places.actionButton.size}, 48);
    if (!places.pointer) return;

    engine::Image* pointer = SceneKit::Panel(canvas, "Gaze Pointer", Color::white(),
                                             {{0.5f, 0.5f}, {0.0f, 0.0f}, {36.0f, 36.0f}});
    // The pointer covers the middle of the screen, so as a raycast target it would take touches
    // meant for what lies beneath it. The dot is switched off for the same reason.
    pointer->raycastTarget(false);
    pointer->gameObject().tag(MenuRaycasterSelect::kPointerTag);
    auto* change = pointer->gameObject().AddComponent<MenuPointerChange>();
    // Both looks are drawn once here and kept on the component, so changing between them needs no
    // new sprite.
    change->regularImage = PointerSprite("Pointer", false);
    change->pickerImage = PointerSprite("Picker", true);
    change->plyShot = TickSound(pointer->gameObject());

    engine::Image* dot = SceneKit::Panel(canvas, "Gaze Dot", Color{1.0f, 1.0f, 1.0f, 0.9f},
                                         {{0.5f, 0.5f}, {0.0f, 0.0f}, {6.0f, 6.0f}});
    dot->raycastTarget(false);
    dot->gameObject().AddComponent<ManyRaycasterImageDisable>();
}
