#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class StepBox_Logic;

// A sphere round the step box: each time the step box walks out of it, the feet swap, so the
// stride is the sphere's radius.
class StepTrigger_ZOmbie : public engine::Behaviour {
public:
    engine::Handle<StepBox_Logic> stpBox;
    float radius = 0.0f;

    void Awake() override;
    void OnTriggerExit(engine::Collider& other) override;
};
