#pragma once

namespace engine {
class Scene;
}

// A range for development, reached with --scene SkillRange: the player's rig with every skill
// button granted, a few zombies to try them on, and every prop, pick-up and blast of the skills
// standing in a row ahead, side by side.
class SkillRangeScene {
public:
    static void Build(engine::Scene& scene);
};
