/*
 * Start finds the skill tree and the skill-point button by tag, labels the boxes with the names of
 * the tree's children and locks the button; OnDisable unlocks it. Either box leads to Grant, which
 * activates the chosen child of the tree and raises the animator flag. SkillEffects plays the
 * sound, clears the flag and removes the whole pair.
 */
#include "combat/SkillActivationBoxes.h"

#include "combat/PlayOneShoot.h"
#include "combat/SetNameSKillBox.h"
#include "data/Player_Data.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"

namespace {

void Label(engine::GameObject* box, const std::string& name) {
    if (box == nullptr) return;
    if (auto* label = box->GetComponentInChildren<SetNameSKillBox>(true)) label->SetSkillName(name);
}

}  // namespace

const engine::MethodTable& SkillActivationBoxes::methods() const {
    static const auto table = engine::MethodTable::Of<SkillActivationBoxes>({
        {"EnableFirstSkill", &SkillActivationBoxes::EnableFirstSkill},
        {"EnableSecondSkill", &SkillActivationBoxes::EnableSecondSkill},
        {"SkillEffects", &SkillActivationBoxes::SkillEffects},
    });
    return table;
}

// A second place the tier does not reach, or past the tree's last skill, is "Low Tier" and goes.
void SkillActivationBoxes::Start() {
    // Both lookups come first, because Skill reads skillTree and PointButton reads skillButton;
    // each does nothing useful while its handle is empty.
    skillTree = engine::GameObject::FindWithTag("SkillTree");
    skillButton = engine::GameObject::FindWithTag(kPointButtonTag);
    if (engine::GameObject* first = Skill(firstSkill)) Label(firstSkillBox.get(), first->name());
    engine::GameObject* second = Skill(secondSkill);
    // With secondSkill 3, tier 2 loses the box and tier 3 keeps it, provided the tree has at least
    // four children.
    if (Player_Data::Tier() < secondSkill || second == nullptr) {
        if (secondSkillBox) {
            if (auto* button = secondSkillBox->GetComponent<engine::Button>()) button->interactable(false);
            Label(secondSkillBox.get(), kLowTier);
            engine::Object::Destroy(secondSkillBox.get());
        }
    } else {
        Label(secondSkillBox.get(), second->name());
    }
    PointButton(false);
    playSound = GetComponent<PlayOneShoot>();
}

void SkillActivationBoxes::OnDisable() { PointButton(true); }

void SkillActivationBoxes::Grant(int index) {
    if (effectAnimation) effectAnimation->SetBool(kPickedUp, true);
    // Both boxes share this flag, so one pair grants one skill; a later hit only raises the
    // animator flag again. It is set before the lookup, so an index outside the tree uses up the
    // pair too.
    if (skillGranted) return;
    skillGranted = true;
    if (engine::GameObject* skill = Skill(index)) skill->SetActive(true);
}

void SkillActivationBoxes::SkillEffects() {
    if (playSound) playSound->Additional_0_PlayOneShootClip();
    if (effectAnimation) effectAnimation->SetBool(kPickedUp, false);
    engine::Object::Destroy(&gameObject(), kRemoval);
}

engine::GameObject* SkillActivationBoxes::Skill(int index) const {
    // Indices come from the scene's fields, so both ends are checked before the child is read.
    if (!skillTree || index < 0 || index >= skillTree->childCount()) return nullptr;
    return skillTree->child(index);
}

void SkillActivationBoxes::PointButton(bool usable) {
    if (!skillButton) return;
    if (auto* button = skillButton->GetComponent<engine::Button>()) button->interactable(usable);
}
