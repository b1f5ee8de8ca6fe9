#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class ZombieSpawner_SP;

// A mission's intro: when it goes (switched off, or gone after its 5 s), the spawner's start
// gate opens. The spawner itself switches its draw-in effect on later, so that still happens
// with the intro gone, and dies with the spawner should the scene go first.
class OnDisableStartTheRound : public engine::Behaviour {
public:
    static constexpr float kIntroSeconds = 5.0f;

    engine::Handle<ZombieSpawner_SP> spawner;

    void Start() override;
    void OnDisable() override;
};
