#pragma once

#include "platform/core/Behaviour.h"

// The Lazy Mode end line: the first zombie to reach it ends the fight, once.
class EndGame_LazyMode : public engine::Behaviour {
public:
    bool loaded = false;

    void OnTriggerEnter(engine::Collider& other) override;
};
