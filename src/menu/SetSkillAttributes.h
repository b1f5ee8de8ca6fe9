#pragma once

#include <string>

#include "menu/SkillTree.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace engine {
class Text;
}

// The skill screen's preview panel: the looked-at skill's title, level, values and the cores to spend.
class SetSkillAttributes : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> attributeHolder;
    engine::Handle<engine::Text> title, currentLevel, attribute_1, attribute_2, attribute_3, availableCores;

    void EnableSkillPreview();
    void DisableSkillPreview();
    // Lines not given become empty.
    void SetAttributesText(const std::string& title, const std::string& crntLvl, const std::string& att1,
                           const std::string& avlbCores);
    void SetAttributesText(const std::string& title, const std::string& crntLvl, const std::string& att1,
                           const std::string& att2, const std::string& avlbCores);
    void SetAttributesText(const std::string& title, const std::string& crntLvl, const std::string& att1,
                           const std::string& att2, const std::string& att3, const std::string& avlbCores);

    // Writes the skill's preview as it stands now. The texts are only rebuilt when the skill, its
    // level or the cores changed since the last time, so a frame that shows the same builds nothing.
    void WritePreview(SkillTree skill, int availableCores);

private:
    SkillTree shownSkill_ = SkillTree::none;
    int shownLevel_ = 0;
    int shownCores_ = 0;
};
