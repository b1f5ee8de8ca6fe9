#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

class EndGameSinglePlayer;

// The landing zone: once the base's rescue countdown has run out, the first thing to touch it
// gives the mission's closing message, and a standing touch winds the world down to a stop.
class RescuedPlayer : public engine::Behaviour {
public:
    static constexpr const char* kPlayerTag = "Player";
    static constexpr const char* kAccomplished = "Mission Accomplished";
    static constexpr const char* kHotLandingZone = "Mission Failed - Hot LZ";
    static constexpr float kSlowDownStep = 0.1f;
    static constexpr float kSlowDownEvery = 0.1f;
    // Below this the ramp's float residue counts as standing still.
    static constexpr float kStandstill = 1e-4f;

    float timer = 0.0f;
    engine::Handle<EndGameSinglePlayer> endGameTimer;
    engine::Handle<engine::Text> missionAccomplished;
    float slowDownTime = 3.0f;
    bool dontUpdate = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    // The message may be given: not yet given and the rescue has arrived.
    bool RescueArrived();
    void ShowMessage(bool accomplished);
    engine::Routine SlowDown();
};
