#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"

// The bow's pose: raised while the fire button is held, lowered otherwise. Let go once it is
// fully raised, it stays up a second before it sinks; let go earlier, it sinks at once.
class BowAim : public engine::Behaviour {
public:
    static constexpr float kStayUpSeconds = 1.0f;
    static constexpr float kMoveFraction = 0.5f;
    static inline bool drawBow = false;  // not used

    engine::Vector3 aimUpState;
    engine::Vector3 aimDownState;
    engine::Vector3 aimState;
    bool aimChangedDelayControl = false;
    // Game time before which the bow does not move.
    float aimDownDelay = 0.0f;

    void Start() override { aimState = aimDownState; }
    void Update() override;
    // 1 raises the bow, anything else lowers it (for a button binding).
    void AimControl(int aimButton);
};
