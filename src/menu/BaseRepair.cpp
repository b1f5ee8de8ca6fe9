/*
 * Works off the player's stored base damage, one point per interval or all at once for a price.
 * Start derives the countdown and the price from that damage. Update lowers the damage by its own
 * clock, repairOne, while minutes and seconds only drive the display. RepairNow clears the damage,
 * and the next Update then hides the paywall object.
 */
#include "menu/BaseRepair.h"

#include <cmath>
#include <string>

#include "data/Player_Data.h"
#include "menu/TradeMath.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace {

// Skips SetActive when the state already matches, since Update asks for hiding on every frame once
// no damage is left.
void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

const engine::MethodTable& BaseRepair::methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<BaseRepair>({{"RepairNow", &BaseRepair::RepairNow}});
    return table;
}

void BaseRepair::Start() {
    const int difference = Player_Data::BaseRepairDifference();
    if (difference > 0) SetShown(paywallRepair.get(), true);
    // For 30 points the timer is 150 s, split into 2 minutes and 30 seconds, and the price is the
    // tier times 150.
    timer = static_cast<float>(difference) * kSecondsPerPoint;
    const std::int64_t wholeTimer = static_cast<std::int64_t>(timer);
    minutes = static_cast<int>(wholeTimer / 60);
    seconds = std::fmod(timer, 60.0f);
    repairCost = TradeMath::Times(Player_Data::Tier(), wholeTimer);
    if (engine::Text* text = repairCostText.get()) text->text(std::to_string(repairCost));
}

// A rate of 0 or below would hand a free point every frame; the countdown counts 5 s a point.
float BaseRepair::Increment() {
    if (repairOneIncrement > 0.0f) return repairOneIncrement;
    if (!warnedIncrement_) {
        engine::Log::Warning("BaseRepair: the free repair rate is not above 0; one point every 5 s instead");
        warnedIncrement_ = true;
    }
    return kSecondsPerPoint;
}

void BaseRepair::Update() {
    const int difference = Player_Data::BaseRepairDifference();
    if (difference <= 0) {
        SetShown(paywallRepair.get(), false);
        return;
    }
    const float now = engine::Time::time();
    if (repairOne < now) {
        // Counted from now and not from the old deadline, so a long frame returns one point with
        // no catching up.
        repairOne = now + Increment();
        Player_Data::BaseRepairDifference(difference - 1);
    }
    if (seconds <= 0.0f) {
        seconds = 59.0f;
        minutes -= 1;
    }
    seconds -= engine::Time::deltaTime();
    ShowTimer();
}

// Rewritten only when a shown number changes, so the countdown's frames build no text.
void BaseRepair::ShowTimer() {
    // The cast drops the fraction, so 29.9 shows as 29.
    const int wholeSeconds = static_cast<int>(seconds);
    if (wholeSeconds == shownSeconds_ && minutes == shownMinutes_) return;
    shownSeconds_ = wholeSeconds;
    shownMinutes_ = minutes;
    if (engine::Text* text = timerText.get())
        text->text(std::to_string(minutes) + kSeparator + std::to_string(wholeSeconds));
}

void BaseRepair::RepairNow() {
    // repairCost is still the price from Start, so points already returned for free do not lower
    // it.
    if (!TradeMath::Affords(Player_Data::Shards(), repairCost)) return;
    Player_Data::BaseRepairDifference(0);
    Player_Data::Shards(TradeMath::Add(Player_Data::Shards(), -repairCost));
}
