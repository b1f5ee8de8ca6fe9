/*
 * Serves random tips, passes messages to the tip line and scales values by skill level.
 */
#include "data/Utility_MasterClass.h"

#include <array>

#include "data/TipsOnDemandText.h"
#include "platform/core/Random.h"

std::string Utility_MasterClass::TextTips() {
    static const std::array<const char*, 6> tips = {
        "Headshots stack up and do more damage to the portal core, so you can end the game sooner",
        "Upgrading the supply box, gives you more ammo and more base repair points",
        "Use portal cores to upgrade the skills you want to use the most",
        "Lazy mode is a good way to earn Shards quickly",
        "Zombies will charge at you so stay behind the strongest part of the base barricade",
        "You can exit the base and return behind the bunkers to the far right and far left."};
    // The upper bound is exclusive, so the index runs from 0 to 5; both it and the array size must
    // grow with the list.
    return tips[static_cast<std::size_t>(engine::Random::Range(0, 6))];
}

void Utility_MasterClass::SetInfoText(const std::string& text) {
    lastInfoText = text;
    if (TipsOnDemandText* line = TipsOnDemandText::Find()) line->CustomTipsText(text);
}

float Utility_MasterClass::CutIntoThree(float wholeValue, int currentSkillLevel, bool reduceTrueOrAddFalse) {
    if (currentSkillLevel == 0) return wholeValue;
    // A value of 10 at level 2 has a share of 4, giving 6 when reducing and 14 when adding. The
    // level is not clamped; reducing reaches 0 at level 5.
    const float share = (wholeValue / 5.0f) * static_cast<float>(currentSkillLevel);
    return reduceTrueOrAddFalse ? wholeValue - share : share + wholeValue;
}
