#pragma once

#include "platform/core/Behaviour.h"

// The menu's display of unlocked tiers and portal cores.
class ShowUnlockerTier_Manager : public engine::Behaviour {
public:
    // The tier and portal cores last announced; set before the menu first loads, so loaded
    // progress is not announced as new.
    static inline int currentTier = 0;
    static inline int currentPortalCores = 0;

    // Back to the values of a fresh process, for test fixtures; the game never calls it.
    static void ResetStaticState();
};
