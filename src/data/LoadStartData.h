#pragma once

#include "platform/core/Behaviour.h"

// The data scene: waits for the record, then goes on to the menu.
class LoadStartData : public engine::Behaviour {
public:
    static constexpr float kMenuDelaySeconds = 5.0f;

    // The menu load has been scheduled.
    bool loaded = false;
    // Set in the scene: the component does nothing.
    bool dontLoad = false;

    const engine::MethodTable& methods() const override;
    void Update() override;
    void LoadMainMenu();

private:
    void Schedule();
    // Says once in the log what the menu waits for, so a stalled start is not silent.
    void ReportWait();

    float waitingSince_ = -1.0f;
    bool waitReported_ = false;
};
