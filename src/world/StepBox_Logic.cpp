/*
 * Each running frame pushes one foot along the path finder's travel and the other straight down.
 * ChangePhase, called by the step trigger, swaps the two roles. Awake looks up the foot bodies and
 * the walker that Update relies on; with no walker, or a dead one, no force is applied.
 */
#include "world/StepBox_Logic.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "world/Walking_13.h"

void StepBox_Logic::Awake() {
    if (leftFoot) leftFootrgb = leftFoot->GetComponent<engine::Rigidbody>();
    if (righttFoot) rightFootrgb = righttFoot->GetComponent<engine::Rigidbody>();
    walking_13 = GetComponentInParent<Walking_13>();
}

void StepBox_Logic::Update() {
    if (engine::Time::timeScale() == 0.0f) return;
    if (!walking_13 || walking_13->dead) return;
    // A standing path finder lifts no foot (its direction is zero, never NaN).
    const engine::Vector3 travel = pathFinder ? pathFinder->velocity().normalized() : engine::Vector3::zero();
    // The direction has length 1 or 0, so the push does not grow with the path finder's speed.
    const engine::Vector3 lift = travel * liftStepForce;
    // In the left phase the left foot is the standing one and the right foot swings.
    if (leftPhase) Step(rightFootrgb.get(), leftFootrgb.get(), lift, stepDOwnForce);
    else Step(leftFootrgb.get(), rightFootrgb.get(), lift, stepDOwnForce);
}

void StepBox_Logic::Step(engine::Rigidbody* lifted, engine::Rigidbody* pressed, engine::Vector3 lift, float down) {
    if (lifted) lifted->AddForce(lift);
    if (pressed) pressed->AddForce({0.0f, -down, 0.0f});
}

void StepBox_Logic::ChangePhase() {
    // Moving the trigger to the box first makes the next stride start from here.
    if (stepTrigger) stepTrigger->transform().position(transform().position());
    leftPhase = !leftPhase;
    rightPhase = !rightPhase;
}
