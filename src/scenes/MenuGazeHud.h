#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// What the gaze needs on the screen and in the world: the view camera with the selector (until
// the player's rig takes its place), the info line, the action button and the pointer.
class MenuGazeHud {
public:
    static constexpr float kEyeHeight = 1.6f;

    static engine::GameObject* BuildViewCamera();
    static void BuildScreenParts(engine::Transform& canvas);
};
