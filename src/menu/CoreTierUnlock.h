#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/gfx/Material.h"

// Gives an object its unlocked look once the player's tier reaches the threshold, when the scene starts.
class CoreTierUnlock : public engine::Behaviour {
public:
    int unlockAtTier = 0;
    std::shared_ptr<engine::Material> addUnlockMaterial;

    void Start() override;
};
