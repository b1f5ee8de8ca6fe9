#pragma once

#include "menu/SkillTree.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class SetSkillAttributes;
class SkillPropertiesValue;

// A skill item of the skill upgrade screen: while the gaze is on skill items the item it picked
// last writes its skill's preview, and the item's button buys the skill's next level.
class UpgradeSkills : public engine::Behaviour {
public:
    SkillTree thisSkill = SkillTree::none;
    // The skill whose preview this item writes; none while it writes none.
    SkillTree selectedSkill = SkillTree::none;
    engine::Handle<SetSkillAttributes> skillPreview;
    engine::Handle<SkillPropertiesValue> sklProps;

    const engine::MethodTable& methods() const override;
    void Start() override;
    void Update() override;

    // The gaze picked this item: it alone writes the preview from now on.
    void AssignSkillEnum();
    void DeleteSkillENum() { selectedSkill = SkillTree::none; }

    void UpgradeHealth() { Upgrade(SkillTree::Health); }
    void UpgradeArmor() { Upgrade(SkillTree::Armor); }
    void UpgradeJump() { Upgrade(SkillTree::Jump); }
    void UpgradeMelee() { Upgrade(SkillTree::Melee); }
    void UpgradeGrenade() { Upgrade(SkillTree::Grenade); }
    void UpgradeC4() { Upgrade(SkillTree::C4); }
    void UpgradeBarricade() { Upgrade(SkillTree::Barricade); }
    void UpgradeTower() { Upgrade(SkillTree::Tower); }
    void UpgradeTurret() { Upgrade(SkillTree::Turret); }
    void UpgradeBazooka() { Upgrade(SkillTree::Bazooka); }
    void UpgradeNuke() { Upgrade(SkillTree::Nuke); }

    static void ResetStaticState() { lastAssigned_.Reset(); }

private:
    void Upgrade(SkillTree skill);

    // The item the gaze picked last, so moving from one item straight to another leaves one writer.
    static inline engine::Handle<UpgradeSkills> lastAssigned_;
};
