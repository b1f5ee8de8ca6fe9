#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

// The nuke's cloud: hidden on the ground until the nuke button shows it, then it rises to its
// height, hangs there for 25 s and is hidden again.
class NukeManager : public engine::Behaviour {
public:
    static constexpr float kHangTime = 25.0f;

    engine::Handle<engine::GameObject> nukeDoughnutUp;
    float speedUp = 0.5f;
    float nukeHeight = 55.0f;
    float nukeTimerToRestart = 0.0f;
    bool exploded = false;

    void Start() override;
    void Update() override;
};
