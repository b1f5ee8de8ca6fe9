/*
 * Moves the point by a share of the remaining gap, so its steps shrink near the player: a gap of
 * 10 at speed 2 over 0.02 s moves 0.4.
 */
#include "world/Walking_12.h"

#include "platform/core/Time.h"

void Walking_12::AttackPlayer() {
    engine::Transform* point = Point();
    if (point == nullptr || !playerInGame) return;
    const engine::Vector3 at = point->position();
    point->position(at + (playerInGame->position() - at) * speedOfMovement * engine::Time::deltaTime());
}
