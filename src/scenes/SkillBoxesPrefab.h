#pragma once

namespace engine {
class GameObject;
}

// The pair of skill boxes a spent skill point puts before the player: a gold box on the left for
// the first skill and a teal one on the right for the second, each labelled with its skill.
// Shot, the pair shrinks away and is removed a second later.
class SkillBoxesPrefab {
public:
    static constexpr const char* kName = "SkillBoxes";
    static constexpr float kPickUpSeconds = 0.6f;
    static void Register();
    static engine::GameObject* Build();
};
