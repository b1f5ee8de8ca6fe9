#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/physics/Rigidbody.h"

class Walking_13;

// The feet of a ragdoll walker: one foot swings along the path finder's travel while the
// other is pressed down; the step trigger swaps them.
class StepBox_Logic : public engine::Behaviour {
public:
    float stepDOwnForce = 0.0f;
    engine::Handle<engine::Rigidbody> pathFinder;
    float liftStepForce = 0.0f;
    engine::Handle<engine::GameObject> stepTrigger;
    engine::Handle<engine::GameObject> leftFoot;
    engine::Handle<engine::Rigidbody> leftFootrgb;
    engine::Handle<engine::GameObject> righttFoot;
    engine::Handle<engine::Rigidbody> rightFootrgb;
    engine::Handle<Walking_13> walking_13;
    bool leftPhase = true;
    bool rightPhase = false;
    float phaseSecurityTimer = 0.0f;  // not used
    bool tempLeftPhase = false;       // not used
    bool tempRightPhase = false;      // not used

    void Awake() override;
    void Update() override;

    // The step trigger comes round the step box again and the feet swap.
    void ChangePhase();

private:
    static void Step(engine::Rigidbody* lifted, engine::Rigidbody* pressed, engine::Vector3 lift, float down);
};
