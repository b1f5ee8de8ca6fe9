/*
 * Pays one Shard at the first touch by a collider with the player's tag, then destroys its object;
 * other colliders leave it lying.
 */
#include "combat/AddShardsToPlayer.h"

#include <string>

#include "combat/ThePlayerGameObject.h"
#include "data/Player_Data.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"

void AddShardsToPlayer::OnTriggerEnter(engine::Collider& other) {
    if (collected_ || !other.CompareTag(ThePlayerGameObject::kTag)) return;
    collected_ = true;
    Player_Data::Shards(Player_Data::Shards() + 1);
    engine::Log::Info("Shards: " + std::to_string(Player_Data::Shards()));
    engine::Object::Destroy(&gameObject());
}
