#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

// A list of spawn point objects that outlives its scene: points destroyed by any road leave it
// before a draw, so a spawn never lands on a point that is gone.
class SpawnPoints {
public:
    // Drops the points that are gone and returns how many remain.
    static int DropGone(std::vector<engine::Handle<engine::GameObject>>& points) {
        std::erase_if(points, [](const engine::Handle<engine::GameObject>& point) { return !point; });
        return static_cast<int>(points.size());
    }
};
