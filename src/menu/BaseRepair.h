#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace engine {
class Text;
}

// The base-repair board: the hit points the base lost in the last mission come back one at a
// time for free, with a countdown, or all at once for Shards (a price fixed when the board starts).
class BaseRepair : public engine::Behaviour {
public:
    static constexpr float kSecondsPerPoint = 5.0f;  // what the countdown assumes
    static constexpr const char* kSeparator = " : ";

    engine::Handle<engine::GameObject> paywallRepair;
    engine::Handle<engine::Text> timerText, repairCostText;
    std::int64_t repairCost = 0;  // Shards
    float repairOne = 0.0f;       // game time of the next free point; the first comes at once
    float repairOneIncrement = kSecondsPerPoint;
    float timer = 0.0f;
    float seconds = 0.0f;
    int minutes = 0;

    const engine::MethodTable& methods() const override;
    void Start() override;
    void Update() override;

    void RepairNow();

private:
    float Increment();
    void ShowTimer();

    bool warnedIncrement_ = false;
    int shownMinutes_ = 0;
    int shownSeconds_ = -1;
};
