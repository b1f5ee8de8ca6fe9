#pragma once

#include <vector>

#include "platform/core/Prefab.h"

// The obstacles of each world, built from primitives so each reads at a glance: trees in the
// forest, roofed houses, broken walls in the ruins, sandbags, tank traps and crates on the
// battlefield. The last of each list is the rare one (a field places it at most once).
class ObstaclePieces {
public:
    static void Register();
    static std::vector<engine::Prefab> Forest();
    static std::vector<engine::Prefab> Houses();
    static std::vector<engine::Prefab> Ruins();
    static std::vector<engine::Prefab> Battlefield();
};
