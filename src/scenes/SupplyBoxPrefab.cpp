#include "scenes/SupplyBoxPrefab.h"

#include "combat/AddAmmoHealth.h"
#include "combat/LookAtPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/SpringJoint.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/BlastEffectPrefab.h"
#include "scenes/MenuBoardKit.h"
#include "scenes/SceneKit.h"
#include "scenes/SkillPrefabKit.h"

void SupplyBoxPrefab::Register() { engine::Prefab::Register(kName, &Build); }

namespace {
constexpr float kTextScale = 0.006f;  // metres per canvas unit: lines about a third of a metre high

// The call to shoot it over the target, and what the box gave once shot; the sheet turns with the target, which
// faces the player, so it is turned round to be read from the player's side.
void BuildTexts(engine::Transform& target, AddAmmoHealth& box) {
    engine::GameObject* holder = SceneKit::Object("SupplyTexts", &target);
    auto* sheet = holder->AddComponent<engine::Canvas>();
    sheet->renderMode(engine::RenderMode::WorldSpace);
    engine::RectTransform::Of(*holder).sizeDelta({400.0f, 240.0f});
    holder->transform().localPosition({0.0f, 0.9f, 0.0f});
    holder->transform().localRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    holder->transform().localScale({kTextScale, kTextScale, kTextScale});
    box.shootMetxt = MenuBoardKit::BoardText(sheet->transform(), "ShootMe", "Shoot me", MenuBoardKit::At(0, 0, 400, 70), 60);
    box.ammo_text = MenuBoardKit::BoardText(sheet->transform(), "AmmoGiven", "", MenuBoardKit::At(0, 80, 400, 70), 60);
    box.baseHPtext = MenuBoardKit::BoardText(sheet->transform(), "BaseRepaired", "", MenuBoardKit::At(0, 10, 400, 70), 60);
    MenuBoardKit::GazeOnly(*holder);
}
}  // namespace

engine::GameObject* SupplyBoxPrefab::Build() {
    engine::GameObject* box = SkillPrefabKit::Block(nullptr, kName, {0.35f, 0.42f, 0.2f, 1.0f}, {}, {0.7f, 0.5f, 0.5f});
    engine::Rigidbody* body = SkillPrefabKit::Body(*box, kMass);
    body->drag(2.0f);
    auto* box_ = box->AddComponent<AddAmmoHealth>();
    // The lift carries its weight; the spring keeps it where it was dropped.
    box_->flyForce = box->AddComponent<engine::ConstantForce>();
    box_->flyForce->force({0.0f, kMass * 9.81f, 0.0f});
    auto* spring = box->AddComponent<engine::SpringJoint>();
    spring->spring(50.0f);
    box_->joint = spring;
    box_->speaker = box->AddComponent<engine::AudioSource>();
    box_->cockSound = {engine::SoundSynth::ReloadClick(), engine::SoundSynth::ReloadClick()};
    engine::GameObject* load = SceneKit::Object("props", &box->transform());
    for (int i = 0; i < 3; ++i)
        SkillPrefabKit::Shape(&load->transform(), engine::PrimitiveType::Cylinder, "Round", {0.85f, 0.65f, 0.2f, 1.0f},
                              {-0.25f + 0.25f * static_cast<float>(i), 0.9f, 0.0f}, {0.12f, 0.3f, 0.12f});
    load->SetActive(false);
    box_->props = load;

    engine::GameObject* target = SkillPrefabKit::Block(&box->transform(), "Target", {1.0f, 0.85f, 0.1f, 1.0f},
                                                       {0.0f, 1.4f, 0.0f}, {0.6f, 0.6f, 0.05f});
    target->tag(LookAtPlayer::kTag);
    auto* look = target->AddComponent<LookAtPlayer>();
    look->addAmmo = box_;
    look->exlosion = BlastEffectPrefab::Child(target->transform(), BlastEffectPrefab::kPropLook);
    BuildTexts(target->transform(), *box_);
    return box;
}
