#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

// The score board that rises out of the ground to the player at the end of a fight, with the
// Zollars earned and the fight's kills, head shots and best streak. While the fight is over it
// keeps the spawning stopped; which end stops it is the mode's.
class RisingScoreBoard : public engine::Behaviour {
public:
    static constexpr float kBelowTheEyes = 1.0f;

    engine::Handle<engine::Text> zollars;
    engine::Handle<engine::Text> headShots;
    engine::Handle<engine::Text> kills;
    engine::Handle<engine::Text> headStreak;
    int currentZollars = 0;
    // Units per second.
    float speed = 0.5f;
    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::GameObject> weapons;  // not used

    const engine::MethodTable& methods() const override;
    void Start() override;
    void Update() override;

    void DisplayScore();
    // Starts the rise; a second press while it rises does not make it rise twice as fast.
    void BringItUp();
    // True while the board is below where it stops.
    bool StillRising() const;

protected:
    virtual bool FightIsOver() const = 0;

private:
    engine::Routine RiseToThePlayer();
    bool warnedNoPlayer_ = false;
    bool rising_ = false;
};
