#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"
#include "platform/fx/ParticleSystem.h"

// A portal tile: a missions spawn point with hit points. Blown up, it drops one of its spawnables
// above its parent, leaves the spawn list and goes dark.
class OnDisableLetGO : public engine::Behaviour {
public:
    static constexpr float kDropHeight = 3.0f;

    int health = 100;
    // Kept outside the tile's own object: the tile goes off at once and would take a child effect with it.
    engine::Handle<engine::ParticleSystem> explosionOfTileCore;
    engine::Handle<engine::ParticleSystem> cleaningInProgress;
    std::vector<engine::Prefab> spawnables;
    engine::Prefab ammoBox;   // not used
    engine::Prefab oneShard;  // not used
    // Set by the blast that brought it down, so later blows drop nothing more.
    bool exploded = false;

    void DamageTaken(int damage);
    void ExplodeAndInstantiateShard();
    void DisableThisObject();
    // The tile trigger calls it when a portal tile is gone; a blown tile stays blown.
    void RestoreAndHeal() {}

    const engine::MethodTable& methods() const override;

private:
    void DropSpawnable();
};
