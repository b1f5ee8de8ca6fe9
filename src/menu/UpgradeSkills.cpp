/*
 * Lets a skill item drive the shared preview panel and buy levels. Picking an item makes it the
 * single writer of the preview; its Update then rewrites the text each frame while skill
 * information is displayed. The upgrade methods pass through SkillPreviewTable and then refresh
 * the board of level marks.
 */
#include "menu/UpgradeSkills.h"

#include "data/Player_Data.h"
#include "data/Utility_MasterClass.h"
#include "menu/SetSkillAttributes.h"
#include "menu/SkillPreviewTable.h"
#include "menu/SkillPropertiesValue.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

const engine::MethodTable& UpgradeSkills::methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<UpgradeSkills>({
        {"AssignSkillEnum", &UpgradeSkills::AssignSkillEnum},
        {"DeleteSkillENum", &UpgradeSkills::DeleteSkillENum},
        {"UpgradeHealth", &UpgradeSkills::UpgradeHealth},
        {"UpgradeArmor", &UpgradeSkills::UpgradeArmor},
        {"UpgradeJump", &UpgradeSkills::UpgradeJump},
        {"UpgradeMelee", &UpgradeSkills::UpgradeMelee},
        {"UpgradeGrenade", &UpgradeSkills::UpgradeGrenade},
        {"UpgradeC4", &UpgradeSkills::UpgradeC4},
        {"UpgradeBarricade", &UpgradeSkills::UpgradeBarricade},
        {"UpgradeTower", &UpgradeSkills::UpgradeTower},
        {"UpgradeTurret", &UpgradeSkills::UpgradeTurret},
        {"UpgradeBazooka", &UpgradeSkills::UpgradeBazooka},
        {"UpgradeNuke", &UpgradeSkills::UpgradeNuke},
    });
    return table;
}

void UpgradeSkills::Start() {
    // A panel or board already set is kept; the scene is searched only for an empty handle.
    if (!skillPreview) skillPreview = engine::FindObjectOfType<SetSkillAttributes>();
    if (!sklProps) sklProps = engine::FindObjectOfType<SkillPropertiesValue>();
    if (!skillPreview) engine::Log::Warning("UpgradeSkills: no preview panel in this scene; nothing is previewed");
    if (!sklProps) engine::Log::Warning("UpgradeSkills: no level board in this scene; no marks are refreshed");
}

void UpgradeSkills::Update() {
    SetSkillAttributes* panel = skillPreview.get();
    if (!Utility_MasterClass::displaySkillInformation) {
        if (panel != nullptr) panel->DisableSkillPreview();
        // Once the display flag drops, the pick is forgotten, so showing the panel again does not
        // bring back an old skill's text from this item.
        selectedSkill = SkillTree::none;
        return;
    }
    if (panel == nullptr) return;
    // An item without a selection writes nothing but still keeps the panel shown, leaving the text
    // to the item that was picked.
    if (selectedSkill != SkillTree::none) panel->WritePreview(selectedSkill, Player_Data::PowerCores_ToSpend());
    panel->EnableSkillPreview();
}

void UpgradeSkills::AssignSkillEnum() {
    // Without this, going from Armor straight to Jump would leave both items writing to the same
    // panel in each frame.
    if (UpgradeSkills* before = lastAssigned_.get(); before != nullptr && before != this)
        before->selectedSkill = SkillTree::none;
    lastAssigned_ = this;
    selectedSkill = thisSkill;
}

void UpgradeSkills::Upgrade(SkillTree skill) {
    // The purchase comes first, so the refreshed marks are read from the levels after it.
    SkillPreviewTable::Upgrade(skill);
    if (SkillPropertiesValue* board = sklProps.get()) board->SkillRefresh();
}
