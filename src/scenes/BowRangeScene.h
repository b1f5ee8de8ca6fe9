#pragma once

#include "data/SceneNames.h"

namespace engine {
class Scene;
}

// The bow's range (the bow has no weapon slot, so no fight carries it): a fixed view with the
// bow, a fire button that raises and draws it (let go to loose), zombies standing down the range
// and a wall, with the kill pop-up and the streak row. An arrow in a head kills with a head shot,
// one in a body deals 250.
class BowRangeScene {
public:
    static constexpr const char* kName = SceneNames::kBowRange;
    static constexpr const char* kArrowPrefab = "Arrow";
    static constexpr const char* kFleshHitPrefab = "ArrowHitFlesh";
    static constexpr const char* kStoneHitPrefab = "ArrowHitStone";
    static constexpr int kArrows = 6;
    static constexpr float kZombieDistance = 14.0f;

    static void Build(engine::Scene& scene);
    static void RegisterPrefabs();
};
