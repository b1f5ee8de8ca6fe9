#pragma once

#include "platform/core/Behaviour.h"

// A Shard lying in the field: the player who walks into it gains one Shard.
class AddShardsToPlayer : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    bool collected() const { return collected_; }

private:
    // Two of the player's colliders entering in one step still pay one Shard.
    bool collected_ = false;
};
