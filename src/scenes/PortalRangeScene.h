#pragma once

namespace engine {
class Scene;
}

// Development: the mission's portal laid out ahead of the player on a dusky, fogged field: the
// core on its plinth amid three portal tiles, the dynamite socket before it and the dynamite at
// the player's feet, with the fight HUD and its core bar (--scene).
class PortalRangeScene {
public:
    static constexpr float kGridDistance = 14.0f;

    static void Build(engine::Scene&);
};
