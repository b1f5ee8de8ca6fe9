#pragma once

#include <vector>

#include "combat/WeaponStatus.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"

// A pool of physical shells that a scene may set up; it throws none (the weapons' shells are
// particles).
class ShellEjector : public engine::Behaviour {
public:
    engine::Prefab Shell;
    std::vector<engine::Handle<engine::GameObject>> shellsPoll;
    engine::Handle<engine::GameObject> shellEjector;
    int shellInt = 10;
    engine::Handle<WeaponStatus> currentNumberOfBullets;
    float minForce = 0.0f;
    float maxForce = 0.0f;

    const engine::MethodTable& methods() const override {
        static const auto table = engine::MethodTable::Of<ShellEjector>({{"EjectShell", &ShellEjector::EjectShell}});
        return table;
    }
    void EjectShell() {}
};
