#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"

// A ring of spawn effects: each placement takes the next one and restarts it where the zombie
// stands, so no effect is ever created during a fight.
class DeliverSpawnEffectToLocation : public engine::Behaviour {
public:
    static inline engine::Handle<DeliverSpawnEffectToLocation> Instance;

    std::vector<engine::Handle<engine::GameObject>> particleEffects;
    int counter = 0;  // the effect used last

    void Awake() override { Instance = this; }
    void SpawnToLocation(engine::Vector3 location);
    // The scene's ring plays its next effect there; a scene without one shows none.
    static void PlayAt(engine::Vector3 location);

    static void ResetStaticState() { Instance.Reset(); }
};
