#pragma once

namespace engine {
class Scene;
}

// A mission (_Scene04): the player at the frontline base, the mission zone before it, the spawn
// grid ahead with the portal core behind it, and the intro that opens the first wave.
class SinglePlayerScene {
public:
    static void Build(engine::Scene&);
};
