/*
 * Fills the skill preview panel and switches it on and off. WritePreview compares skill, level and
 * cores with those it drew last and, on a difference, passes fresh lines from SkillPreviewTable to
 * the six-string SetAttributesText, where the shorter overloads end too. Showing and writing are
 * separate steps; neither triggers the other.
 */
#include "menu/SetSkillAttributes.h"

#include "menu/SkillPreviewTable.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace {

void Write(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text(value);
}

}  // namespace

// Calls SetActive only when the holder's own flag differs, so repeated calls change nothing.
void SetSkillAttributes::EnableSkillPreview() {
    if (engine::GameObject* holder = attributeHolder.get(); holder != nullptr && !holder->activeSelf())
        holder->SetActive(true);
}

void SetSkillAttributes::DisableSkillPreview() {
    if (engine::GameObject* holder = attributeHolder.get(); holder != nullptr && holder->activeSelf())
        holder->SetActive(false);
}

// The cores line is the last argument in each overload. The four-string form blanks attributes 2
// and 3, so no line of the previous skill stays behind.
void SetSkillAttributes::SetAttributesText(const std::string& titleText, const std::string& crntLvl,
                                           const std::string& att1, const std::string& avlbCores) {
    SetAttributesText(titleText, crntLvl, att1, std::string(), std::string(), avlbCores);
}

void SetSkillAttributes::SetAttributesText(const std::string& titleText, const std::string& crntLvl,
                                           const std::string& att1, const std::string& att2,
                                           const std::string& avlbCores) {
    SetAttributesText(titleText, crntLvl, att1, att2, std::string(), avlbCores);
}

void SetSkillAttributes::SetAttributesText(const std::string& titleText, const std::string& crntLvl,
                                           const std::string& att1, const std::string& att2,
                                           const std::string& att3, const std::string& avlbCores) {
    Write(title, titleText);
    Write(currentLevel, crntLvl);
    Write(attribute_1, att1);
    Write(attribute_2, att2);
    Write(attribute_3, att3);
    Write(availableCores, avlbCores);
}

void SetSkillAttributes::WritePreview(SkillTree skill, int cores) {
    const int level = SkillPreviewTable::LevelOf(skill);
    // The level is looked up on each call, so an upgrade redraws the panel even while the same
    // skill stays in view. Text written directly through SetAttributesText does not alter these
    // remembered values.
    if (skill == shownSkill_ && level == shownLevel_ && cores == shownCores_) return;
    shownSkill_ = skill;
    shownLevel_ = level;
    shownCores_ = cores;
    const SkillPreviewTable::Lines lines = SkillPreviewTable::Preview(skill, cores);
    SetAttributesText(lines.title, lines.currentLevel, lines.attributes[0], lines.attributes[1], lines.attributes[2],
                      lines.availableCores);
}
