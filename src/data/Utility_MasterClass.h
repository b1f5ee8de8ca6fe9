#pragma once

#include <string>

// Game-wide helpers: the one-line info message and the skill scaling rule.
class Utility_MasterClass {
public:
    static constexpr const char* kMaxedOutMessage = "This property is maxed out, you're good";

private:
    // Every field, as a fresh process has it.
    struct State {
        // Game-wide flags shared by the components of different scenes; all false or 0 at start.
        bool aimDownTheScope = false;
        bool scopedWeapon = false;
        bool nextReticle = false;
        bool spawnEnemies = false;
        int playerArmor = 0;
        bool displayReticle = false;
        bool portalZonedIn = false;
        bool playerDied = false;
        bool gameOver = false;
        int baseHitpointsStart = 0;
        int baseHitpointsEnd = 0;
        bool displaySkillInformation = false;
        bool refreshUnlockers = false;
        bool nukeActivated = false;
        bool critical = false;
        // The message last given to the tip line, even when the scene has none.
        std::string lastInfoText;
    };
    static State state;

public:
    // The game's names for the fields.
    static inline auto& aimDownTheScope = state.aimDownTheScope;
    static inline auto& scopedWeapon = state.scopedWeapon;
    static inline auto& nextReticle = state.nextReticle;
    static inline auto& spawnEnemies = state.spawnEnemies;
    static inline auto& playerArmor = state.playerArmor;
    static inline auto& displayReticle = state.displayReticle;
    static inline auto& portalZonedIn = state.portalZonedIn;
    static inline auto& playerDied = state.playerDied;
    static inline auto& gameOver = state.gameOver;
    static inline auto& baseHitpointsStart = state.baseHitpointsStart;
    static inline auto& baseHitpointsEnd = state.baseHitpointsEnd;
    static inline auto& displaySkillInformation = state.displaySkillInformation;
    static inline auto& refreshUnlockers = state.refreshUnlockers;
    static inline auto& nukeActivated = state.nukeActivated;
    static inline auto& critical = state.critical;
    static inline auto& lastInfoText = state.lastInfoText;

    // One of the six loading tips, at random.
    static std::string TextTips();

    // Shows one line to the player on the tip line of the object tagged "TipsOnDemand".
    static void SetInfoText(const std::string& text);

    // A skill level scales a value by a fifth per level: down for recharge times, up for the rest.
    static float CutIntoThree(float wholeValue, int currentSkillLevel, bool reduceTrueOrAddFalse);

    // Back to the values of a fresh process, for test fixtures; the game never calls it.
    static void ResetStaticState() { state = State(); }
};

// Defined after the class: the fields' initial values are only usable once it is complete.
inline Utility_MasterClass::State Utility_MasterClass::state;
