/*
 * Builds the pieces a fighter walks into or that close in on the field: two moving zones, the
 * frontline base and the Lazy Mode end line. A piece starts as an empty root that takes a trigger
 * box from TriggerVolume, coloured blocks from Look that have no part in the physics, and a
 * component with its rules. Trigger and blocks are sized separately, so what is seen and what
 * reacts can differ and must be changed together where they should match. Heights count from the
 * root's y 0 as the ground, which is why boxes are centred at half their height.
 */
#include "scenes/EndOfFightPrefabs.h"

#include <cmath>
#include <string>

#include "combat/PlayOneShoot.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "scenes/MenuBoardKit.h"
#include "scenes/SceneKit.h"
#include "scenes/SkillPrefabKit.h"
#include "world/EndGameSinglePlayer.h"
#include "world/EndGame_LazyMode.h"
#include "world/ZoneManager_LazyMode.h"
#include "world/Zome_Manager.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr Color kMissionLight{0.3f, 0.85f, 1.0f, 0.28f};
constexpr Color kLazyLight{1.0f, 0.5f, 0.1f, 0.45f};
constexpr Color kLazyBand{1.0f, 0.5f, 0.1f, 0.18f};
constexpr float kLazyBandHeight = 0.09f;  // just over the tiles' tops
constexpr float kLazyEdgeHeight = 0.8f;
constexpr Color kEndLineRed{0.85f, 0.08f, 0.05f, 1.0f};
constexpr Color kSandbag{0.62f, 0.55f, 0.4f, 1.0f};
constexpr Color kBunker{0.36f, 0.38f, 0.33f, 1.0f};
constexpr Color kBaseHealth{0.25f, 0.8f, 0.3f, 1.0f};
constexpr int kSandbags = 14;
// Shared by the bunker and the board, so the two stay in line. The bunker's top is at 2.0 (centre
// 1.0, height 2.0) and the board's middle hangs at 2.9.
constexpr float kBunkerBack = -3.5f;

// A trigger volume on the root, and a body so it reports while it moves.
void TriggerVolume(GameObject& root, Vector3 size, Vector3 centre, bool moves) {
    auto* volume = root.AddComponent<engine::BoxCollider>();
    volume->isTrigger(true);
    volume->size(size);
    volume->center(centre);
    if (!moves) return;
    auto* body = root.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, the body neither falls nor is pushed by what it meets; the
    // zone moves only when code moves it.
    body->isKinematic(true);
    body->useGravity(false);
}

// A block that only shows: it takes no part in the physics.
GameObject* Look(GameObject& parent, const std::string& name, Color colour, Vector3 at, Vector3 size) {
    return SkillPrefabKit::Shape(&parent.transform(), engine::PrimitiveType::Cube, name, colour, at, size);
}

void SandbagRing(GameObject& base) {
    for (int i = 0; i < kSandbags; ++i) {
        // The ring stays open at the front, where the player walks out.
        const float angle = 0.5f + 5.28f * static_cast<float>(i) / static_cast<float>(kSandbags - 1);
        // The angles run from 0.5 (first bag) to 5.78 radians (last), leaving a gap of about 1
        // radian. The step is 5.28 / 13, about 0.41 radians or 2.03 m at radius 5, so bags 2.2 m
        // long overlap slightly. A larger radius or fewer bags would open seams.
        const Vector3 at{std::sin(angle) * EndOfFightPrefabs::kBaseRadius, 0.4f,
                         -std::cos(angle) * EndOfFightPrefabs::kBaseRadius};
        GameObject* bag = Look(base, "Sandbag " + std::to_string(i + 1), kSandbag, at, {2.2f, 0.8f, 0.9f});
        // 57.2958 turns radians into degrees. The negative turn lays the bag's long side along the
        // ring.
        bag->transform().localRotation(engine::Quaternion::Euler(0.0f, -angle * 57.2958f, 0.0f));
    }
    Look(base, "Bunker", kBunker, {0.0f, 1.0f, kBunkerBack}, {3.0f, 2.0f, 2.0f});
}

// The base's bar over the bunker, with the rescue dial beside it, hidden until a countdown runs.
void BaseBoard(GameObject& base, EndGameSinglePlayer& logic) {
    using Kit = MenuBoardKit;
    engine::Canvas* board = Kit::WorldBoard("Base Board", {0.0f, 2.9f, kBunkerBack}, 0.0f, {600.0f, 150.0f});
    // The board was placed in world units and keeps that pose when parented, so the base must
    // still stand at the origin here and be moved only afterwards.
    board->transform().SetParent(&base.transform(), true);
    Kit::BoardText(board->transform(), "Base Title", "FRONTLINE BASE", Kit::At(0, 40, 560, 50), 34);
    logic.baseHealthSlider = Kit::Bar(board->transform(), "Base Health", Kit::At(0, -30, 540, 40), kBaseHealth);
    engine::Image* dial = SceneKit::Panel(board->transform(), "Rescue Dial", {0.9f, 0.8f, 0.2f, 1.0f},
                                          Kit::At(360, 0, 100, 100));
    // Filled lets the countdown draw the dial as a part of its full shape. At x 360 and 100 wide
    // it spans 310 to 410, just outside the board's right edge at 300.
    dial->type = engine::ImageType::Filled;
    logic.coundownTimer = dial;
    logic.countDownText = Kit::BoardText(dial->transform(), "Rescue Seconds", "", Kit::At(0, 0, 100, 100), 36);
    dial->gameObject().SetActive(false);
    Kit::GazeOnly(board->gameObject());
}

}  // namespace

GameObject* EndOfFightPrefabs::AddMissionZone() {
    GameObject* zone = SceneKit::Object("Mission Zone");
    TriggerVolume(*zone, {kZoneWidth, kZoneHeight, 1.5f}, {0.0f, kZoneHeight / 2.0f, 0.0f}, true);
    Look(*zone, "Zone Light", kMissionLight, {0.0f, kZoneHeight / 2.0f, 0.0f}, {kZoneWidth, kZoneHeight, 0.2f});
    zone->AddComponent<Zome_Manager>();
    return zone;
}

GameObject* EndOfFightPrefabs::AddFrontlineBase() {
    GameObject* base = SceneKit::Object("Frontline Base");
    // With radius 5 the square is 12 m a side, so its edges lie 1 m outside the ring's centre
    // line.
    const float side = 2.0f * kBaseRadius + 2.0f;
    // The base gets no body of its own, so what enters has to bring one for the trigger to report
    // it.
    TriggerVolume(*base, {side, 4.0f, side}, {0.0f, 2.0f, 0.0f}, false);
    auto* logic = base->AddComponent<EndGameSinglePlayer>();
    // The rescue is not sent: the base's countdown stands at 0.
    logic->timer = 0.0f;
    SandbagRing(*base);
    BaseBoard(*base, *logic);
    return base;
}

GameObject* EndOfFightPrefabs::AddLazyZone() {
    GameObject* zone = SceneKit::Object("Lazy Zone");
    const Vector3 size{kZoneWidth, kZoneHeight, kLazyZoneDepth};
    // The box is centred 10 m behind the root and spans z -20 to 0, so the zone's position is that
    // of its front edge.
    const Vector3 centre{0.0f, kZoneHeight / 2.0f, -kLazyZoneDepth / 2.0f};
    TriggerVolume(*zone, size, centre, true);
    // Seen from behind, a lit box would lay its colour over the whole field; the band lies on the
    // ground and only the front edge stands up, below the zombies' heads.
    Look(*zone, "Zone Band", kLazyBand, {0.0f, kLazyBandHeight, centre.z}, {kZoneWidth, 0.02f, kLazyZoneDepth});
    Look(*zone, "Zone Light", kLazyLight, {0.0f, kLazyEdgeHeight / 2.0f, 0.0f}, {kZoneWidth, kLazyEdgeHeight, 0.1f});
    zone->AddComponent<ZoneManager_LazyMode>();
    return zone;
}

GameObject* EndOfFightPrefabs::AddLazyEndLine() {
    GameObject* line = SceneKit::Object("Lazy End Line");
    TriggerVolume(*line, {kZoneWidth, 4.0f, 1.0f}, {0.0f, 2.0f, 0.0f}, false);
    Look(*line, "End Line Paint", kEndLineRed, {0.0f, 0.03f, 0.0f}, {kZoneWidth, 0.06f, 0.5f});
    auto* sound = line->AddComponent<PlayOneShoot>();
    sound->speaker = line->AddComponent<engine::AudioSource>();
    sound->clipToPlay = engine::SoundSynth::Explosion();
    line->AddComponent<EndGame_LazyMode>();
    // An otherwise empty object that carries the name and the tag; as a child it moves with the
    // line.
    SceneKit::Object("EndGameLMCanvas", &line->transform())->tag("EndGameLMCanvas");
    return line;
}
