#pragma once

#include <string>

// Game-wide helpers: the one-line info message and the skill scaling rule.
class Utility_MasterClass {
public:
    static constexpr const char* kMaxedOutMessage = "This property is maxed out, you're good";

    // The message last given to the tip line, even when the scene has none.
    static inline std::string lastInfoText;

    // Shows one line to the player on the tip line of the object tagged "TipsOnDemand".
    static void SetInfoText(const std::string& text);

    // A skill level scales a value by a fifth per level: down for recharge times, up for the rest.
    static float CutIntoThree(float wholeValue, int currentSkillLevel, bool reduceTrueOrAddFalse);

    // Back to the values of a fresh process, for test fixtures; the game never calls it.
    static void ResetStaticState();
};
