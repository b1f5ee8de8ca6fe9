/*
 * Waits for the end-game countdown to reach 0, then answers a touch with the closing text and sets
 * dontUpdate, which turns later touches away. Only the stay callback goes on to SlowDown, which
 * lowers the global time scale step by step.
 */
#include "world/RescuedPlayer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "world/EndGameSinglePlayer.h"

bool RescuedPlayer::RescueArrived() {
    if (dontUpdate) return false;
    if (!endGameTimer) {
        engine::Log::Warning("The landing zone has no base to read the rescue countdown from");
        // Latched so the warning is logged once; from then on the zone ignores touches.
        dontUpdate = true;
        return false;
    }
    return endGameTimer->timer <= 0.0f;
}

void RescuedPlayer::ShowMessage(bool accomplished) {
    dontUpdate = true;
    if (missionAccomplished) missionAccomplished->text(accomplished ? kAccomplished : kHotLandingZone);
}

void RescuedPlayer::OnTriggerEnter(engine::Collider& other) {
    if (!RescueArrived()) return;
    // This timer is the zone's own field, not the countdown that RescueArrived has just tested.
    ShowMessage(other.gameObject().CompareTag(kPlayerTag) && timer <= 0.0f);
}

void RescuedPlayer::OnTriggerStay(engine::Collider& other) {
    if (!RescueArrived()) return;
    ShowMessage(other.gameObject().CompareTag(kPlayerTag));
    StartCoroutine(SlowDown());
}

engine::Routine RescuedPlayer::SlowDown() {
    while (slowDownTime > 0.0f) {
        slowDownTime -= kSlowDownStep;
        // The last steps leave a residue a hair above 0 that would keep waiting for ever.
        if (slowDownTime <= kStandstill) slowDownTime = 0.0f;
        // The remaining value serves directly as the time scale: from 3 the first step sets 2.9,
        // so time runs fast before it drops below 1 and stops.
        engine::Time::timeScale(slowDownTime);
        if (slowDownTime <= 0.0f) co_return;
        co_await engine::WaitForSeconds{kSlowDownEvery};
    }
}
