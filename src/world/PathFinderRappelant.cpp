/*
 * The push is the unnormalised offset times force, so it grows with distance: 2 units at force 10
 * gives 20.
 */
#include "world/PathFinderRappelant.h"

#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

void PathFinderRappelant::Repel(engine::Collider& other) {
    if (!pathFinder) return;
    pathFinder->AddForce((pathFinder->position() - other.transform().position()) * force);
}
