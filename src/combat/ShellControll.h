#pragma once

#include "platform/core/Behaviour.h"

// A physical empty shell: each time it is shown it lies for five seconds, then its body is put
// to sleep and it hides until something shows it again.
class ShellControll : public engine::Behaviour {
public:
    static constexpr float kLifeSeconds = 5.0f;

    void OnEnable() override;

private:
    engine::Routine Lie();
};
