#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"

// Puts the avatar where a scoped or an unscoped weapon fights best, at start.
class SetPlayerPOsition : public engine::Behaviour {
public:
    engine::Vector3 scopedPos;
    engine::Vector3 regularPos;

    void Start() override;
};
