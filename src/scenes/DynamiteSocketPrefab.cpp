/*
 * Builds the dynamite socket and fills in the PlantDynamiteToPortal that runs it. The root carries
 * the pedestal, body, collider, button and countdown; the cube, the two glows and the blast are
 * separate objects set at world positions and handed to the logic as references. Because they are
 * not children, the place passed to Build has to be final: moving the socket later would leave
 * them behind. The logic is added before the countdown, which writes into two of its fields.
 */
#include "scenes/DynamiteSocketPrefab.h"

#include "menu/DisplayInfoText.h"
#include "platform/core/Engine.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Primitive.h"
#include "platform/ui/RectTransform.h"
#include "scenes/BlastEffectPrefab.h"
#include "scenes/MenuBoardKit.h"
#include "scenes/PortalCorePickUpPrefab.h"
#include "scenes/SkillPrefabKit.h"
#include "world/DynamiteManager.h"
#include "world/PlantDynamiteToPortal.h"

namespace {
constexpr engine::Color kStone{0.35f, 0.33f, 0.38f, 1.0f};
constexpr engine::Color kGlow{0.75f, 0.35f, 1.0f, 1.0f};
constexpr engine::Color kFill{1.0f, 0.35f, 0.15f, 0.9f};
// The cube hovers just over where the dynamite sits (2 up), where the pick-up core will appear (3 up).
constexpr float kCubeHeight = 3.0f;
// The tilted cube reaches up to about 3.7, so the dial hangs clear of it.
constexpr float kCountdownHeight = 4.4f;

// The round countdown and its seconds over the cube, hidden until planting.
void BuildCountdown(engine::GameObject& socket, PlantDynamiteToPortal& plant) {
    engine::GameObject* holder = SceneKit::Object("Countdown", &socket.transform());
    auto* board = holder->AddComponent<engine::Canvas>();
    board->renderMode(engine::RenderMode::WorldSpace);
    engine::RectTransform::Of(*holder).sizeDelta({260.0f, 260.0f});
    holder->transform().localPosition({0.0f, kCountdownHeight, 0.0f});
    holder->transform().localScale({MenuBoardKit::kBoardScale, MenuBoardKit::kBoardScale, MenuBoardKit::kBoardScale});
    engine::Image* fill = SceneKit::Panel(board->transform(), "CountdownFill", kFill, MenuBoardKit::At(0, 0, 240, 240));
    // A filled image can be drawn in part, and Radial360 sweeps that part round the middle like a
    // clock hand.
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Radial360;
    plant.coundownTimer = fill;
    // The seconds are a child of the fill, so one SetActive on the fill hides or shows both.
    plant.countDownText = MenuBoardKit::BoardText(fill->transform(), "Seconds", "", MenuBoardKit::At(0, 0, 200, 120), 72);
    MenuBoardKit::GazeOnly(board->gameObject());
    fill->gameObject().SetActive(false);
}

// Makes a free-standing glow at a world position. The count is used twice: for the burst and as
// the steady rate, so 20 also means 20 particles a second.
engine::GameObject* Effect(const char* name, engine::Vector3 at, int count, bool loop) {
    engine::GameObject* effect = engine::GameObject::Create(name);
    effect->transform().position(at);
    engine::ParticleSystem* particles = SkillPrefabKit::Burst(*effect, kGlow, count, 1.5f, 0.12f, 1.2f);
    particles->main.loop = loop;
    particles->emission.rateOverTime = static_cast<float>(count);
    return effect;
}
}  // namespace

engine::GameObject* DynamiteSocketPrefab::Build(engine::Vector3 position) {
    engine::GameObject* socket = engine::GameObject::Create("DynamiteSocket");
    socket->transform().position(position);
    SkillPrefabKit::Shape(&socket->transform(), engine::PrimitiveType::Cylinder, "Pedestal", kStone,
                          {0.0f, 0.5f, 0.0f}, {1.4f, 0.5f, 1.4f});
    SkillPrefabKit::Shape(&socket->transform(), engine::PrimitiveType::Cube, "Clamp", kGlow, {0.0f, 1.05f, 0.0f},
                          {0.9f, 0.1f, 0.3f});
    // Kinematic, so knocks and gravity do not shift the pedestal and only code moves it.
    SkillPrefabKit::Body(*socket, 40.0f, false)->isKinematic(true);
    auto* box = socket->AddComponent<engine::BoxCollider>();
    // Spans heights 0 to 1.2, which takes in the pedestal and the clamp, whose top is at 1.1.
    box->size({1.4f, 1.2f, 1.4f});
    box->center({0.0f, 0.6f, 0.0f});
    auto* plant = socket->AddComponent<PlantDynamiteToPortal>();
    plant->rotationSpeed = kTurnSpeed;
    socket->AddComponent<engine::Button>()->onClick.AddListener(plant, "PlantDynamite");
    socket->AddComponent<DisplayInfoText>()->infoText = kInfo;
    BuildCountdown(*socket, *plant);

    engine::GameObject* cube =
        engine::CreatePrimitive(engine::PrimitiveType::Cube, "Portal_cube", kGlow);
    // The tag is DynamiteManager's own constant, so the cube and the code that uses the tag cannot
    // drift apart.
    cube->tag(DynamiteManager::kPortalCubeTag);
    cube->transform().position(position + engine::Vector3{0.0f, kCubeHeight, 0.0f});
    cube->transform().localScale({0.8f, 0.8f, 0.8f});
    // Tilted on two axes, so the cube hovers near a corner and not flat on a face.
    cube->transform().localEulerAngles({45.0f, 0.0f, 45.0f});
    plant->portalCube = cube;
    plant->particleDisable = Effect("CubeGlow", position + engine::Vector3{0.0f, kCubeHeight, 0.0f}, 20, true);
    plant->particleSystemRadiate = Effect("Radiance", position + engine::Vector3{0.0f, 1.2f, 0.0f}, 30, true);
    engine::GameObject* blast = BlastEffectPrefab::Build("DynamiteBlast", BlastEffectPrefab::kC4Look);
    blast->transform().position(position + engine::Vector3{0.0f, 1.0f, 0.0f});
    // Built and placed now but switched off, so that nothing bursts until the logic turns it on.
    blast->SetActive(false);
    plant->explosion = blast;
    plant->portalCoreItself = engine::Prefab(PortalCorePickUpPrefab::kName);
    return socket;
}
