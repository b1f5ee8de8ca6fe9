#pragma once

#include "scenes/SceneKit.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// What the gaze needs in the world and on the screen: the fenced floor, the light and the player's rig
// with the selector on its view camera; the info line, the action button and the pointer.
class MenuGazeHud {
public:
    // Where the rig's view stands above the floor; the boards are hung at this height.
    static constexpr float kEyeHeight = 1.7f;
    // The floor's side, the player's start in its middle; a fence runs along its edges.
    static constexpr float kFloorSide = 60.0f;

    // Where the info line and the action button sit on a 1920 x 1080 canvas, and whether the
    // menu's pointer and dot go in the middle (a fight has its crosshair there).
    struct ScreenPlaces {
        SceneKit::Place infoLine;
        SceneKit::Place actionButton;
        bool pointer = true;
    };
    static const ScreenPlaces kMenuPlaces;

    // The view camera's object; null without the rig.
    static engine::GameObject* BuildPlayer();
    // The selector on a view camera.
    static void AddSelector(engine::GameObject& view);
    static void BuildScreenParts(engine::Transform& canvas, const ScreenPlaces& places = kMenuPlaces);
};
