#pragma once

namespace engine {
class Scene;
}

// Lazy Mode (_Scene03): the player at the near end of a long field, the zone ahead of them that
// the zombies push back, the line behind it whose first zombie ends the fight, and the spawner
// with its grid at the far end.
class LazyModeScene {
public:
    static void Build(engine::Scene&);
};
