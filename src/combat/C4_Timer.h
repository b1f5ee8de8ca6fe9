#pragma once

#include "combat/SkillRecharge.h"
#include "platform/core/Behaviour.h"

// The C4 throw button's recharge. A detonation sets the countdown to 20 s at every level; the
// level only shortens the span over which the image fills at the end of it.
class C4_Timer : public engine::Behaviour {
public:
    float C4WaitTime = 0.0f;
    float C4Timer = 0.0f;
    SkillRecharge recharge;

    void Start() override;
    void Update() override;
};
