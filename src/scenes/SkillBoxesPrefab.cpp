/*
 * Builds two shootable boxes under one root and the animation that removes them as a pair.
 * SkillActivationBoxes on the root is the shared state: both boxes point to it, and it points back
 * to both boxes and to the animator. When its picked-up flag is set, the animator leaves the
 * waiting clip for the shrink, whose event calls SkillEffects near the end.
 */
#include "scenes/SkillBoxesPrefab.h"

#include <memory>

#include "combat/ActivateSkill.h"
#include "combat/PlayOneShoot.h"
#include "combat/SetNameSKillBox.h"
#include "combat/SkillActivationBoxes.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"
#include "scenes/SkillPrefabKit.h"

namespace {

// Waiting, then, once a box is shot, a shrink whose end tells the pair it was picked up.
engine::AnimatorControllerPtr PairController() {
    auto waiting = std::make_shared<engine::AnimationClip>();
    waiting->name = "Waiting";
    waiting->loop = true;
    auto pickUp = std::make_shared<engine::AnimationClip>();
    pickUp->name = "PickUp";
    pickUp->length = SkillBoxesPrefab::kPickUpSeconds;
    engine::TransformTrack shrink;
    shrink.property = engine::TransformTrack::Property::LocalScale;
    // Ends at a twentieth of full size, not at zero, so the scale can still be inverted. The event
    // below comes at 0.55 s of the 0.6 s clip.
    shrink.keys = {{0.0f, {1.0f, 1.0f, 1.0f}}, {SkillBoxesPrefab::kPickUpSeconds, {0.05f, 0.05f, 0.05f}}};
    pickUp->tracks = {shrink};
    // Inside the clip, so the end of the pass cannot skip it.
    pickUp->events = {{SkillBoxesPrefab::kPickUpSeconds - 0.05f, "SkillEffects"}};
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddBool(SkillActivationBoxes::kPickedUp);
    controller->AddState(waiting->name, waiting);
    controller->AddState(pickUp->name, pickUp);
    // There is no transition back: once picked up, a pair does not return to waiting.
    controller->AddTransition(waiting->name, pickUp->name).When(SkillActivationBoxes::kPickedUp);
    return controller;
}

engine::GameObject* Box(engine::GameObject& pair, SkillActivationBoxes& boxes, const char* name, engine::Color colour,
                        float x, bool first) {
    // At x = -0.8 and 0.8 with a side of 0.6, the inner faces are at -0.5 and 0.5, one unit apart.
    engine::GameObject* box = SkillPrefabKit::Block(&pair.transform(), name, colour, {x, 1.3f, 0.0f}, {0.6f, 0.6f, 0.6f});
    box->tag(ActivateSkill::kTag);
    auto* opener = box->AddComponent<ActivateSkill>();
    opener->skill = &boxes;
    // True for the first skill's box and false for the second's; this is how the shared
    // component's two choices are told apart.
    opener->skillNumber = first;
    box->AddComponent<engine::Button>();
    engine::GameObject* label = SceneKit::Object("Skill Name", &box->transform());
    // Measured in the box's scaled space: 0.8 x 0.6 is 0.48 above the centre, or 0.18 above the
    // top face.
    label->transform().localPosition({0.0f, 0.8f, 0.0f});
    box->AddComponent<SetNameSKillBox>()->skillName = label->AddComponent<engine::Text>();
    return box;
}

}  // namespace

void SkillBoxesPrefab::Register() { engine::Prefab::Register(kName, &Build); }

engine::GameObject* SkillBoxesPrefab::Build() {
    engine::GameObject* pair = engine::GameObject::Create(kName);
    // Added before the boxes are made, as Box stores its address in each opener.
    auto* boxes = pair->AddComponent<SkillActivationBoxes>();
    boxes->firstSkillBox = Box(*pair, *boxes, "First Skill Box", {0.95f, 0.75f, 0.15f, 1.0f}, -0.8f, true);
    boxes->secondSkillBox = Box(*pair, *boxes, "Second Skill Box", {0.15f, 0.8f, 0.75f, 1.0f}, 0.8f, false);
    auto* sounds = pair->AddComponent<PlayOneShoot>();
    sounds->speaker = pair->AddComponent<engine::AudioSource>();
    sounds->aditionalClips = {engine::SoundSynth::UiTick()};
    // On the root, so the scale track shrinks both boxes and their labels together.
    auto* animator = pair->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(PairController());
    boxes->effectAnimation = animator;
    return pair;
}
