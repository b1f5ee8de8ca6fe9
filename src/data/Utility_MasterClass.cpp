#include "data/Utility_MasterClass.h"

#include "data/TipsOnDemandText.h"

void Utility_MasterClass::SetInfoText(const std::string& text) {
    lastInfoText = text;
    if (TipsOnDemandText* line = TipsOnDemandText::Find()) line->CustomTipsText(text);
}

float Utility_MasterClass::CutIntoThree(float wholeValue, int currentSkillLevel, bool reduceTrueOrAddFalse) {
    if (currentSkillLevel == 0) return wholeValue;
    const float share = (wholeValue / 5.0f) * static_cast<float>(currentSkillLevel);
    return reduceTrueOrAddFalse ? wholeValue - share : share + wholeValue;
}

void Utility_MasterClass::ResetStaticState() { lastInfoText.clear(); }
