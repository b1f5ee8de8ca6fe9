#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"

// A Zollar sign that is thrown down and to the left whenever it shows, and put back when it hides.
class AddForcesToZollarsUI : public engine::Behaviour {
public:
    engine::Vector3 startPosition;
    float force = 0.0f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The throw's direction factors: x from -1 to -9, y from -1 to -5.
    static engine::Vector3 ThrowFactors();
};
