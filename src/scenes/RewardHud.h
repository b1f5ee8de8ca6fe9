#pragma once

namespace engine {
class GameObject;
}

// The kill pop-up and the long-shot line of a fight, on a canvas of their own above the middle
// of the view: the object tagged "RewardSystem" with its icon, "+" score text and pop animation,
// and the text tagged "LongShot". Every scene that makes zombies carries one, made before them.
class RewardHud {
public:
    static constexpr const char* kPrefabName = "RewardHud";

    static engine::GameObject* Build();
    static void Register();
};
