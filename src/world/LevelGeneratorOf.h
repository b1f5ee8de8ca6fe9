#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "world/LevelGenerator.h"

// A generator variant with its own record of the free tiles: each variant class keeps its own
// emptyTiles and emptyTileAvailabilityIndex, replaced on its next run.
template <class Variant>
class LevelGeneratorOf : public LevelGenerator {
public:
    static inline std::vector<engine::Handle<engine::GameObject>> emptyTiles;
    static inline int emptyTileAvailabilityIndex = 0;

    static void ResetStaticState() {
        emptyTiles.clear();
        emptyTileAvailabilityIndex = 0;
    }

protected:
    std::vector<engine::Handle<engine::GameObject>>& EmptyTiles() override { return emptyTiles; }
    int& EmptyTileAvailabilityIndex() override { return emptyTileAvailabilityIndex; }
};
