#pragma once

namespace engine {
class Scene;
}

// Development: the mission zone, the frontline base, the Lazy Mode zone and end line laid out
// before the player, with both end panels and their score boards; keys show them (EndRangeKeys).
class EndRangeScene {
public:
    // The player stands behind where the mission zone starts at tier 0, looking along +z.
    static constexpr float kPlayerZ = -82.0f;
    static constexpr float kEndLineZ = kPlayerZ + 7.0f;

    static void Build(engine::Scene&);
};
