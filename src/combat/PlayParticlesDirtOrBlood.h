#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/fx/ParticleSystem.h"

// The particles of one pooled bullet hole: blood on flesh, dirt on everything else.
class PlayParticlesDirtOrBlood : public engine::Behaviour {
public:
    engine::Handle<engine::ParticleSystem> dirt;
    engine::Handle<engine::ParticleSystem> blood;

    const engine::MethodTable& methods() const override;

    void PlayBlood();
    void PlayDirt();
    // One of this hole's own operations after that many seconds. (The game does not call it.)
    void InvokeMethod(const std::string& methodName, float seconds);
    // Takes the hole off whatever it hangs under. (The game does not call it.)
    void ReduceHolesClearParent();
};
