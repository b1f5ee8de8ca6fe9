#pragma once

#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
}

// A portal tile: a dark slab with a glowing violet cube, a spawn point of the mission grid that
// the player can blow up (tag "PortalCoreTile"). It drops a Shard or a portal core when it falls.
class PortalTilePrefab {
public:
    static constexpr const char* kTag = "PortalCoreTile";
    static constexpr int kHealth = 300;

    // A tile under the grid at that local point, its burst beside it (outside the tile, which
    // goes off at once, and outside the grid); the caller registers the spawn point.
    static engine::GameObject* Build(engine::GameObject& grid, engine::Vector3 localPosition);
};
