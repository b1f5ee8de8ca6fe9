/*
 * Lowers the shared hit points at each particle collision it accepts, with no floor at 0.
 */
#include "combat/PlayerHitDetectionTurret.h"

#include "combat/ThePlayerGameObject.h"
#include "data/Player_Data.h"
#include "platform/core/Log.h"

void PlayerHitDetectionTurret::OnParticleCollision(engine::GameObject& other) {
    // Either mark is enough: an object is ignored only when it lacks both.
    if (other.tag() != ThePlayerGameObject::kTag && other.layer() != kInvisibleColliderLayer) return;
    engine::Log::Info("name of the invisible colider  -- ", other.name());
    Player_Data::_hitPoints -= damageToPlayer;
}
