#pragma once

#include "combat/UpgradableProps.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"

// The shared health of a barricade, watch tower, turret or any other prop zombies can break:
// used up, the prop bursts, vanishes at once and is removed half a second later.
class PropHealthScript : public engine::Behaviour {
public:
    static constexpr float kSecondsToRemoval = 0.5f;

    UpgradableProps upgradable = UpgradableProps::none;
    engine::Prefab explosionDestroyed;
    engine::Handle<engine::GameObject> gameObjRoot;
    int health = 100;  // the built value, kept for `none`
    bool destroyed = false;

    void Start() override;
    void DamageProp(int damage);

    // The health a prop of that kind starts with at the current skill levels.
    static int StartHealth(UpgradableProps kind, int builtHealth);

private:
    void Burst();
    bool warnedNoRoot = false;
    void WarnNoRoot();
};
