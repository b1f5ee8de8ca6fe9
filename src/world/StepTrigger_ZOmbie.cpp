/*
 * Widens its sphere at creation by a tenth of the walker's maxSpeed, then has the step box swap
 * feet on every trigger exit.
 */
#include "world/StepTrigger_ZOmbie.h"

#include "platform/physics/SphereCollider.h"
#include "world/StepBox_Logic.h"
#include "world/Walking_13.h"

void StepTrigger_ZOmbie::Awake() {
    const Walking_13* walker = GetComponentInParent<Walking_13>();
    radius = walker ? walker->maxSpeed * 0.1f : 0.0f;
    // A maxSpeed of 10 adds 1 to the sphere's own radius; no walker adds 0.
    if (auto* sphere = GetComponent<engine::SphereCollider>()) sphere->radius(sphere->radius() + radius);
}

void StepTrigger_ZOmbie::OnTriggerExit(engine::Collider&) {
    if (stpBox) stpBox->ChangePhase();
}
