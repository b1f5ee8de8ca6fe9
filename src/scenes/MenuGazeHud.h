#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// What the gaze needs in the world and on the screen: the floor, the light and the player's rig
// with the selector on its view camera; the info line, the action button and the pointer.
class MenuGazeHud {
public:
    // Where the rig's view stands above the floor; the boards are hung at this height.
    static constexpr float kEyeHeight = 1.7f;

    // The view camera's object; null without the rig.
    static engine::GameObject* BuildPlayer();
    static void BuildScreenParts(engine::Transform& canvas);
};
