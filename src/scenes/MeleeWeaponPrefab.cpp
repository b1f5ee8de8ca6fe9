/*
 * Builds a melee weapon whose swing is an animation made in code and whose hits come from a
 * trigger box on a separate blade object. The animator sits on the root, so its turn carries grip,
 * machete and blade together. Swing and hit sounds have separate speakers, one on the root and one
 * on the blade. Build serves both the registered prefab and Attach.
 */
#include "scenes/MeleeWeaponPrefab.h"

#include <memory>

#include "combat/Meele_HitDetection.h"
#include "combat/Meele_manager.h"
#include "combat/PlayOneShoot.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/SceneKit.h"
#include "scenes/SkillPrefabKit.h"

namespace {

// From raised on the right to down on the left; the event lies inside the clip so no pass skips it.
engine::AnimatorControllerPtr SwingController() {
    auto swing = std::make_shared<engine::AnimationClip>();
    swing->name = "Swing";
    swing->length = MeleeWeaponPrefab::kSwingSeconds;
    engine::TransformTrack turn;
    turn.property = engine::TransformTrack::Property::LocalEulerAngles;
    // Two keys are enough: between them the pitch turns 110 degrees, from -50 to 60, and the yaw
    // 60, from 30 to -30.
    turn.keys = {{0.0f, {-50.0f, 30.0f, 0.0f}}, {MeleeWeaponPrefab::kSwingSeconds, {60.0f, -30.0f, 0.0f}}};
    swing->tracks = {turn};
    // The event names its handler as text, so renaming the handler would not be caught when
    // compiling.
    swing->events = {{MeleeWeaponPrefab::kSwingSeconds - 0.02f, "DisableObject"}};
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState(swing->name, swing);
    return controller;
}

}  // namespace

void MeleeWeaponPrefab::Register() { engine::Prefab::Register(kName, &Build); }

engine::GameObject* MeleeWeaponPrefab::Build() {
    engine::GameObject* weapon = engine::GameObject::Create(kName);
    SkillPrefabKit::Shape(&weapon->transform(), engine::PrimitiveType::Cube, "Grip", {0.15f, 0.1f, 0.08f, 1.0f},
                          {0.0f, 0.0f, 0.1f}, {0.05f, 0.05f, 0.2f});
    SkillPrefabKit::Shape(&weapon->transform(), engine::PrimitiveType::Cube, "Machete", {0.8f, 0.82f, 0.85f, 1.0f},
                          {0.0f, 0.0f, 0.55f}, {0.02f, 0.1f, 0.7f});
    engine::GameObject* blade = SceneKit::Object("Blade", &weapon->transform());
    blade->transform().localPosition({0.0f, 0.0f, 0.7f});
    // A trigger reports contact without pushing anything. Centred at 0.7 and 1.2 long, it covers
    // 0.1 to 1.3 ahead of the grip's origin.
    auto* edge = blade->AddComponent<engine::BoxCollider>();
    edge->size({0.5f, 0.5f, 1.2f});
    edge->isTrigger(true);
    // The animation moves the blade, so its body is kinematic; physics still needs a body here to
    // report contacts with colliders that have none.
    auto* body = blade->AddComponent<engine::Rigidbody>();
    body->isKinematic(true);
    body->useGravity(false);
    auto* sounds = blade->AddComponent<PlayOneShoot>();
    sounds->speaker = blade->AddComponent<engine::AudioSource>();
    sounds->aditionalClips = {engine::SoundSynth::Hit(), engine::SoundSynth::UiTick()};
    blade->AddComponent<Meele_HitDetection>()->plyShot = sounds;
    auto* animator = weapon->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(SwingController());
    auto* swing = weapon->AddComponent<PlayOneShoot>();
    swing->speaker = weapon->AddComponent<engine::AudioSource>();
    swing->clipToPlay = engine::SoundSynth::UiTick();
    weapon->AddComponent<Meele_manager>()->plyshot = swing;
    return weapon;
}

// Calls Build directly, so the prefab need not be registered. The weapon then hangs from the view
// and follows it.
engine::GameObject* MeleeWeaponPrefab::Attach(engine::Transform& view) {
    engine::GameObject* weapon = Build();
    weapon->transform().SetParent(&view, false);
    // To the right, below and ahead of the view's origin.
    weapon->transform().localPosition({0.3f, -0.25f, 0.3f});
    return weapon;
}
