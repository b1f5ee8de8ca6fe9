/*
 * Assembles the portal core under one root object: stone blocks, the spinning body, a hidden
 * blast, sounds and a trigger zone. PortalStats on the root ties them together: Build hands it the
 * body, blast and sounds, and BuildHud the bar and line. Everything except the bar and line hangs
 * from the root, so a caller can turn or move the finished object as a whole.
 */
#include "scenes/PortalCorePrefab.h"

#include "combat/PlayOneShoot.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/BlastEffectPrefab.h"
#include "scenes/FightHudLayout.h"
#include "scenes/MenuBoardKit.h"
#include "scenes/SceneKit.h"
#include "scenes/SkillPrefabKit.h"
#include "world/DeactivatePortal.h"
#include "world/PortalStats.h"
#include "world/RotateCoreUpDown.h"

namespace {
constexpr engine::Color kStone{0.3f, 0.28f, 0.34f, 1.0f};
constexpr engine::Color kCore{0.8f, 0.4f, 1.0f, 1.0f};
constexpr engine::Color kBar{0.75f, 0.35f, 1.0f, 1.0f};

void BuildHud(PortalStats& stats, engine::Transform* hud) {
    engine::Transform& canvas = hud != nullptr ? *hud : SceneKit::ScreenCanvas(PortalCorePrefab::kHudName, 4)->transform();
    engine::Slider* bar = MenuBoardKit::Bar(canvas, "Portal Core Bar", FightHudLayout::kPortalCoreBar.place(), kBar);
    // The bar starts full at 1000, and the maximum is set first so the value is not set beyond the
    // range.
    bar->maxValue(1000.0f);
    bar->value(1000.0f);
    stats.portalHealth = bar;
    // Takes the bar's own place and is made after it, so the text lies over the bar.
    engine::Text* line =
        SceneKit::Label(canvas, "Portal Core Hit Points", "", FightHudLayout::kPortalCoreBar.place(), 22);
    stats.portalHealthText = line;
    // Shown only: presses go through to the controls.
    MenuBoardKit::GazeOnly(bar->gameObject());
    line->raycastTarget(false);
}

void BuildZone(engine::GameObject& core) {
    engine::GameObject* zone = engine::GameObject::Create("PortalZone");
    zone->transform().SetParent(&core.transform(), false);
    auto* box = zone->AddComponent<engine::BoxCollider>();
    // Side 16 and height 6 centred at 3: the box covers heights 0 to 6 above the root and reaches
    // 8 units out along x and z.
    box->size({PortalCorePrefab::kZoneSide, 6.0f, PortalCorePrefab::kZoneSide});
    box->center({0.0f, 3.0f, 0.0f});
    box->isTrigger(true);
    zone->AddComponent<DeactivatePortal>();
}
}  // namespace

engine::GameObject* PortalCorePrefab::Build(engine::Vector3 position, engine::Transform* hud) {
    engine::GameObject* root = engine::GameObject::Create("PortalCore");
    root->transform().position(position);
    SkillPrefabKit::Block(&root->transform(), "Plinth", kStone, {0.0f, 0.6f, 0.0f}, {3.0f, 1.2f, 3.0f});
    SkillPrefabKit::Block(&root->transform(), "Step", kStone, {0.0f, 1.35f, 0.0f}, {2.0f, 0.3f, 2.0f});
    engine::GameObject* body =
        SkillPrefabKit::Shape(&root->transform(), engine::PrimitiveType::Cube, "Core", kCore, {0.0f, 3.0f, 0.0f},
                              {1.3f, 1.3f, 1.3f});
    body->transform().localEulerAngles({45.0f, 0.0f, 35.0f});
    // Sized in the cube's own space: 1.15 times 1.3 is about 1.5 units, a little wider than the
    // cube, and it turns with it.
    SkillPrefabKit::Shape(&body->transform(), engine::PrimitiveType::Sphere, "Heart", {1.0f, 0.85f, 1.0f, 1.0f}, {},
                          {1.15f, 1.15f, 1.15f});
    body->AddComponent<RotateCoreUpDown>()->rotationSPeed = kSpin;

    auto* stats = root->AddComponent<PortalStats>();
    stats->portalCOreItself = body;
    engine::GameObject* blast = BlastEffectPrefab::Build("CoreBlast", BlastEffectPrefab::kRocketLook);
    // The blast hangs from the root, not from the body, so it neither turns with the core nor
    // vanishes if the body is switched off.
    blast->transform().SetParent(&root->transform(), false);
    blast->transform().localPosition({0.0f, 3.0f, 0.0f});
    blast->SetActive(false);
    stats->explosion = blast;
    auto* sounds = root->AddComponent<PlayOneShoot>();
    sounds->speaker = root->AddComponent<engine::AudioSource>();
    sounds->clipToPlay = engine::SoundSynth::Explosion();
    sounds->aditionalClips = {engine::SoundSynth::UiTick()};
    stats->plyOneShot = sounds;
    BuildHud(*stats, hud);
    BuildZone(*root);
    return root;
}
