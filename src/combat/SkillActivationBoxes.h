#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class PlayOneShoot;

// A pair of skill boxes: shooting one grants its skill for the rest of the fight. While the pair
// is out, the skill-point button cannot be pressed.
class SkillActivationBoxes : public engine::Behaviour {
public:
    static constexpr const char* kPointButtonTag = "SkillButton";
    static constexpr const char* kPickedUp = "PickedUp";
    static constexpr const char* kLowTier = "Low Tier";
    static constexpr float kRemoval = 1.0f;

    int firstSkill = 0;
    int secondSkill = 1;
    engine::Handle<engine::GameObject> firstSkillBox;
    engine::Handle<engine::GameObject> secondSkillBox;
    bool skillGranted = false;
    engine::Handle<engine::GameObject> skillButton;
    engine::Handle<PlayOneShoot> playSound;
    engine::Handle<engine::GameObject> skillTree;
    engine::Handle<engine::Animator> effectAnimation;

    void Start() override;
    void OnDisable() override;
    void EnableFirstSkill() { Grant(firstSkill); }
    void EnableSecondSkill() { Grant(secondSkill); }
    void SkillEffects();

    const engine::MethodTable& methods() const override;

private:
    // The tree's child at that index; null past its end.
    engine::GameObject* Skill(int index) const;
    void Grant(int index);
    void PointButton(bool usable);
};
