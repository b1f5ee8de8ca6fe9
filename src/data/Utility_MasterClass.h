#pragma once

#include <string>

// Game-wide helpers: the one-line info message and the skill scaling rule.
class Utility_MasterClass {
public:
    static constexpr const char* kMaxedOutMessage = "This property is maxed out, you're good";

    // Game-wide flags shared by the components of different scenes; all false or 0 at start.
    static inline bool aimDownTheScope = false;
    static inline bool scopedWeapon = false;
    static inline bool nextReticle = false;
    static inline bool spawnEnemies = false;
    static inline int playerArmor = 0;
    static inline bool displayReticle = false;
    static inline bool portalZonedIn = false;
    static inline bool playerDied = false;
    static inline bool gameOver = false;
    static inline int baseHitpointsStart = 0;
    static inline int baseHitpointsEnd = 0;
    static inline bool displaySkillInformation = false;
    static inline bool refreshUnlockers = false;
    static inline bool nukeActivated = false;
    static inline bool critical = false;

    // The message last given to the tip line, even when the scene has none.
    static inline std::string lastInfoText;

    // One of the six loading tips, at random.
    static std::string TextTips();

    // Shows one line to the player on the tip line of the object tagged "TipsOnDemand".
    static void SetInfoText(const std::string& text);

    // A skill level scales a value by a fifth per level: down for recharge times, up for the rest.
    static float CutIntoThree(float wholeValue, int currentSkillLevel, bool reduceTrueOrAddFalse);

    // Back to the values of a fresh process, for test fixtures; the game never calls it.
    static void ResetStaticState();
};
