/*
 * Assembles a floating crate whose parts are wired to one AddAmmoHealth component: the lift, the
 * spring, the speaker and the hidden load. A separate target above the crate carries its own
 * component, which points back to that one. The crate must therefore get its component before the
 * target is made.
 */
#include "scenes/SupplyBoxPrefab.h"

#include "combat/AddAmmoHealth.h"
#include "combat/LookAtPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/SpringJoint.h"
#include "scenes/BlastEffectPrefab.h"
#include "scenes/SceneKit.h"
#include "scenes/SkillPrefabKit.h"

void SupplyBoxPrefab::Register() { engine::Prefab::Register(kName, &Build); }

engine::GameObject* SupplyBoxPrefab::Build() {
    engine::GameObject* box = SkillPrefabKit::Block(nullptr, kName, {0.35f, 0.42f, 0.2f, 1.0f}, {}, {0.7f, 0.5f, 0.5f});
    engine::Rigidbody* body = SkillPrefabKit::Body(*box, kMass);
    // Damps the motion on the spring, so a nudged box settles instead of swinging on.
    body->drag(2.0f);
    auto* box_ = box->AddComponent<AddAmmoHealth>();
    // The lift carries its weight; the spring keeps it where it was dropped.
    box_->flyForce = box->AddComponent<engine::ConstantForce>();
    // With a mass of 5 this is 49.05 upward, which cancels a gravity of 9.81. It is derived from
    // kMass, so a change of mass keeps the balance.
    box_->flyForce->force({0.0f, kMass * 9.81f, 0.0f});
    auto* spring = box->AddComponent<engine::SpringJoint>();
    spring->spring(50.0f);
    box_->joint = spring;
    box_->speaker = box->AddComponent<engine::AudioSource>();
    box_->cockSound = {engine::SoundSynth::ReloadClick(), engine::SoundSynth::ReloadClick()};
    engine::GameObject* load = SceneKit::Object("props", &box->transform());
    // Three rounds in a row above the crate, at x = -0.25, 0 and 0.25.
    for (int i = 0; i < 3; ++i)
        SkillPrefabKit::Shape(&load->transform(), engine::PrimitiveType::Cylinder, "Round", {0.85f, 0.65f, 0.2f, 1.0f},
                              {-0.25f + 0.25f * static_cast<float>(i), 0.9f, 0.0f}, {0.12f, 0.3f, 0.12f});
    // Switching off the parent hides all three rounds at once, and activating it through props
    // shows them together.
    load->SetActive(false);
    box_->props = load;

    engine::GameObject* target = SkillPrefabKit::Block(&box->transform(), "Target", {1.0f, 0.85f, 0.1f, 1.0f},
                                                       {0.0f, 1.4f, 0.0f}, {0.6f, 0.6f, 0.05f});
    target->tag(LookAtPlayer::kTag);
    auto* look = target->AddComponent<LookAtPlayer>();
    look->addAmmo = box_;
    look->exlosion = BlastEffectPrefab::Child(target->transform(), BlastEffectPrefab::kPropLook);
    return box;
}
