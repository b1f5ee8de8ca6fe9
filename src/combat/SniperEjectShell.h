#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/fx/ParticleSystem.h"

// On the sniper rifle's animated part: the bolt's animation throws the empty shell.
class SniperEjectShell : public engine::Behaviour {
public:
    engine::Handle<engine::ParticleSystem> ejectShell;

    const engine::MethodTable& methods() const override {
        static const auto table = engine::MethodTable::Of<SniperEjectShell>({{"EjectNow", &SniperEjectShell::EjectNow}});
        return table;
    }
    void EjectNow() {
        if (engine::ParticleSystem* shell = ejectShell.get()) shell->Play();
    }
};
