#pragma once

#include "platform/core/Behaviour.h"

// Kept on the stats board; no behaviour of its own.
class WeaponStatsUpdater : public engine::Behaviour {
public:
    float timeToSync = 0.0f;
    bool updatePending = false;
};
