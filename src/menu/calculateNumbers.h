#pragma once

#include "platform/core/Behaviour.h"

// Logs the running sums 0, 0+1, 0+1+2, ... at start, up to the first that reaches 703: a table
// for tuning how many levels a count of kills takes.
class calculateNumbers : public engine::Behaviour {
public:
    static constexpr int kLastSum = 703;

    void Start() override;
};
