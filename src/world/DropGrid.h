#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

// A fight's spawn grid: its children are the spawn points, registered with the mode's spawner
// when the fight starts (a mission keeps only those its tier admits); then the grid sinks.
class DropGrid : public engine::Behaviour {
public:
    static constexpr float kSinkStep = 0.1f;

    void Start() override;

private:
    void RegisterChildren();
    engine::Routine Sink();
};
