/*
 * Puts together a shooting range from code: ground and wall, a fixed player with a camera, a bow
 * hung from that camera, a hud and three still zombies. Build registers the arrow and hit-effect
 * prefabs first, because the bow and the arrow refer to them by name. The fire button and the bow
 * share no pointer: the bow polls the button's pressed flag through a callback. Player hands its
 * camera object on to TheBow, which parents the bow and the quiver to it.
 */
#include "scenes/BowRangeScene.h"

#include <string>

#include "combat/ArrowProjectile.h"
#include "combat/BowAim.h"
#include "combat/Bow_Weaponize.h"
#include "combat/PlayOneShoot.h"
#include "combat/ShootButtonManager.h"
#include "combat/ThePlayerGameObject.h"
#include "data/Scene_Manager.h"
#include "platform/archery/Bow.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/TrailRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Primitive.h"
#include "scenes/ZombieLayers.h"
#include "scenes/ZombiePrefab.h"
#include "scenes/RewardHud.h"
#include "scenes/SceneKit.h"
#include "scenes/StreakHud.h"
#include "world/Walking_13.h"
#include "world/Zombie_Manager_Script.h"

namespace {

using engine::GameObject;

constexpr float kEyeHeight = 1.6f;
// Both places are in the camera's space: lowered to the right and below, raised close to the
// middle of the view.
const engine::Vector3 kBowDown{0.35f, -0.5f, 1.0f};
const engine::Vector3 kBowUp{0.12f, -0.14f, 1.0f};
constexpr float kBowSize = 0.5f;
// The fire button, bottom right, as in a fight.
const SceneKit::Place kFireButton{{1.0f, 0.0f}, {-240.0f, 330.0f}, {240.0f, 240.0f}};

// A rate of zero and playOnAwake off keep the effect from starting a spray by itself. World space
// leaves the drops where they were thrown even if the effect's object moves.
GameObject* HitEffect(const char* name, engine::Color colour) {
    GameObject* effect = GameObject::Create(name);
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    particles->main.loop = false;
    particles->main.duration = 0.5f;
    particles->main.startLifetime = 0.5f;
    particles->main.startSpeed = 3.0f;
    particles->main.startSize = 0.06f;
    particles->main.startColor = colour;
    particles->main.gravityModifier = 1.0f;
    particles->main.playOnAwake = false;
    particles->main.simulationSpace = engine::ParticleSimulationSpace::World;
    particles->emission.rateOverTime = 0.0f;
    return effect;
}

GameObject* Arrow() {
    GameObject* arrow = engine::CreatePrimitive(engine::PrimitiveType::Cube, BowRangeScene::kArrowPrefab,
                                                {0.55f, 0.4f, 0.25f, 1.0f});
    arrow->transform().localScale({0.03f, 0.03f, 0.7f});
    auto* body = arrow->AddComponent<engine::Rigidbody>();
    // A light body without gravity, so the arrow's weight does not bend its path.
    body->mass(0.1f);
    body->useGravity(false);
    arrow->AddComponent<engine::BoxCollider>();
    arrow->AddComponent<engine::AudioSource>();
    auto* flying = arrow->AddComponent<ArrowProjectile>();
    // Every arrow the same: a head takes the head-shot kill, a body the damage.
    flying->fleshDetectionTagToHash = Zombie_Manager_Script::kHeadTag;
    // In this scene the two slots tell parts of a zombie apart: the flesh slot holds the head tag
    // and the stone slot the body tag.
    flying->stoneDetectionTagToHash = Zombie_Manager_Script::kBodyTag;
    // Past the zombies' sensors and driven bodies, to their limbs.
    flying->arrowHitLayer = engine::Physics::DefaultRaycastLayers & ~ZombieLayers::SensorMask();
    flying->projectileHitParticleFlesh = engine::Prefab(BowRangeScene::kFleshHitPrefab);
    flying->projectileHitParticleStone = engine::Prefab(BowRangeScene::kStoneHitPrefab);
    flying->hitSoundFlesh = engine::SoundSynth::Hit();
    flying->hitSoundStone = engine::SoundSynth::Hit();
    // The trail is an object of its own under the arrow, so it can be handled apart from the
    // arrow's mesh and body.
    GameObject* trail = SceneKit::Object("Trail", &arrow->transform());
    auto* streak = trail->AddComponent<engine::TrailRenderer>();
    streak->time = 0.3f;
    streak->startWidth = 0.03f;
    flying->trail = trail;
    return arrow;
}

void Field() {
    SceneKit::Floor(30.0f, 60.0f, 20.0f);
    GameObject* wall = engine::CreatePrimitive(engine::PrimitiveType::Cube, "Wall", {0.45f, 0.4f, 0.35f, 1.0f});
    wall->tag("Prop");
    wall->transform().localScale({12.0f, 4.0f, 0.5f});
    // The wall stands at 14 + 8 = 22 units, behind the zombies. Its centre is at half its height
    // of 4, so it reaches from the ground at 0 up to 4.
    wall->transform().position({0.0f, 2.0f, BowRangeScene::kZombieDistance + 8.0f});
    wall->AddComponent<engine::BoxCollider>();
}

// A zombie that stands where it is put, a target rather than a foe.
void Zombie(float x) {
    GameObject* root = ZombiePrefab::Build(ZombieType::Walker);
    root->transform().position({x, 0.0f, BowRangeScene::kZombieDistance});
    // Disabling the walking script stops its steering, but physics would still act on the hip
    // body, so that is made kinematic as well. Both the script and the body are checked, as either
    // may be absent.
    if (auto* walker = root->GetComponent<Walking_13>()) {
        walker->enabled(false);
        if (walker->hipMnplComponRigidBody) walker->hipMnplComponRigidBody->isKinematic(true);
    }
}

// Returns the camera's object, not the player's, since the bow has to hang from the view. The
// kinematic body keeps physics from pushing the player off the spot.
GameObject* Player() {
    GameObject* player = GameObject::Create("Player");
    player->tag(ThePlayerGameObject::kTag);
    auto* body = player->AddComponent<engine::Rigidbody>();
    body->useGravity(false);
    body->isKinematic(true);
    auto* sounds = player->AddComponent<PlayOneShoot>();
    sounds->speaker = player->AddComponent<engine::AudioSource>();
    auto* avatar = player->AddComponent<ThePlayerGameObject>();
    GameObject* view = SceneKit::Object("Main Camera", &player->transform());
    view->tag("MainCamera");
    view->transform().localPosition({0.0f, kEyeHeight, 0.0f});
    avatar->mainPlayerCamera = view->AddComponent<engine::Camera>();
    // A near plane this close keeps things held near the eye from being cut away.
    avatar->mainPlayerCamera->nearClipPlane(0.05f);
    return view;
}

// The parts are laid out at full size and the root halves them. Each limb is 0.4 long and centred
// 0.35 from the middle, so it ends at 0.35 + 0.2 = 0.55; the two tips are 1.1 apart, which is the
// string's length, and 0.55 apart after scaling by kBowSize.
void TheBow(GameObject& view) {
    GameObject* bowObject = SceneKit::Object("Bow", &view.transform());
    // Starts at the same place as aimDownState below, so the bow does not jump when aiming takes
    // over.
    bowObject->transform().localPosition(kBowDown);
    bowObject->transform().localScale({kBowSize, kBowSize, kBowSize});
    for (float y : {0.35f, -0.35f}) {
        GameObject* limb = engine::CreatePrimitive(engine::PrimitiveType::Cube, "Limb", {0.35f, 0.22f, 0.1f, 1.0f});
        limb->transform().SetParent(&bowObject->transform(), false);
        limb->transform().localPosition({0.0f, y, 0.05f});
        limb->transform().localScale({0.04f, 0.4f, 0.04f});
    }
    GameObject* string = engine::CreatePrimitive(engine::PrimitiveType::Cube, "String", {0.9f, 0.9f, 0.85f, 1.0f});
    string->transform().SetParent(&bowObject->transform(), false);
    string->transform().localScale({0.01f, 1.1f, 0.01f});
    GameObject* nock = SceneKit::Object("Nock", &bowObject->transform());
    nock->transform().localPosition({0.0f, 0.0f, 0.3f});
    // The quiver hangs from the camera and not from the bow, so raising or scaling the bow leaves
    // it alone. Its place below and behind the eye is out of sight.
    GameObject* quiver = SceneKit::Object("Quiver", &view.transform());
    quiver->transform().localPosition({-0.4f, -1.0f, -0.3f});

    auto* aim = bowObject->AddComponent<BowAim>();
    aim->aimDownState = kBowDown;
    aim->aimUpState = kBowUp;
    bowObject->AddComponent<Bow_Weaponize>();
    auto* bow = bowObject->AddComponent<engine::Bow>();
    bow->arrowPrefab = engine::Prefab(BowRangeScene::kArrowPrefab);
    bow->poolSize = BowRangeScene::kArrows;
    bow->quiver = &quiver->transform();
    bow->nockPoint = &nock->transform();
    // The visible string is itself the string point, so the bow works on the very object the
    // player sees.
    bow->stringPoint = &string->transform();
    bow->drawHeld = [] { return ShootButtonManager::pressedDown; };
}

void FireButton() {
    engine::Canvas* canvas = SceneKit::ScreenCanvas("Bow Range Hud", 2);
    engine::Image* face = SceneKit::Panel(canvas->transform(), "Fire", {0.15f, 0.17f, 0.2f, 0.8f}, kFireButton);
    face->gameObject().AddComponent<ShootButtonManager>();
    SceneKit::Label(face->transform(), "Fire Label", "DRAW", {{0.5f, 0.5f}, {0.0f, 0.0f}, kFireButton.size}, 40);
}

}  // namespace

// The effects share one builder that needs a name and a colour, so each is wrapped in a lambda
// that takes no arguments.
void BowRangeScene::RegisterPrefabs() {
    engine::Prefab::Register(kArrowPrefab, &Arrow);
    engine::Prefab::Register(kFleshHitPrefab, [] { return HitEffect(kFleshHitPrefab, {0.7f, 0.05f, 0.05f, 1.0f}); });
    engine::Prefab::Register(kStoneHitPrefab, [] { return HitEffect(kStoneHitPrefab, {0.55f, 0.5f, 0.45f, 1.0f}); });
}

void BowRangeScene::Build(engine::Scene&) {
    RegisterPrefabs();
    SceneKit::Object("Scene_Manager")->AddComponent<Scene_Manager>();
    Field();
    GameObject* view = Player();
    TheBow(*view);
    // The pop-up and the streak row come before the zombies, which look for them.
    RewardHud::Build();
    StreakHud::Build();
    for (float x : {-3.0f, 0.0f, 3.0f}) Zombie(x);
    FireButton();
}
