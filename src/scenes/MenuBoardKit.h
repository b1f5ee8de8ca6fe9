#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"

namespace engine {
class Behaviour;
class Button;
class Canvas;
class Slider;
class GameObject;
class Transform;
}  // namespace engine

// The menu's world boards: canvases hung at eye height that the gaze reads and selects.
class MenuBoardKit {
public:
    static constexpr float kBoardScale = 0.004f;  // world metres per canvas unit
    // Solid: nothing behind a board shows through it.
    static constexpr engine::Color kBoardColor{0.12f, 0.14f, 0.18f, 1.0f};
    static constexpr engine::Color kTextColor{0.92f, 0.94f, 0.97f, 1.0f};
    // How far behind its face, in canvas units, a board's solid back lies, and its thickness.
    static constexpr float kBackDepth = 6.0f;
    static constexpr float kBackThickness = 4.0f;

    // Centred in the parent at (x, y), of that size.
    static SceneKit::Place At(float x, float y, float width, float height) {
        return {{0.5f, 0.5f}, {x, y}, {width, height}};
    }
    // A world canvas with its backing, turned by yaw degrees to face the player at the origin; a
    // solid backing also gets a solid back.
    static engine::Canvas* WorldBoard(const std::string& name, engine::Vector3 position, float yaw, engine::Vector2 size,
                                      engine::Color backing = kBoardColor);
    // A lit slab just behind a board's face: from behind, the board is a plain back rather than its
    // words in a mirror, and a picture drawn on the face has a backing from the world.
    static engine::GameObject* SolidBack(engine::GameObject& board, const std::string& name, engine::Vector2 size,
                                         engine::Color color);
    static engine::Text* BoardText(engine::Transform& parent, const std::string& name, const std::string& text,
                                   const SceneKit::Place& place, int size = 26,
                                   engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // A button the gaze selects: a collider over its face and the line the info shows.
    static engine::Button* GazeButton(engine::Transform& parent, const std::string& name, const std::string& label,
                                      const SceneKit::Place& place, engine::Behaviour* target,
                                      const std::string& method, const std::string& info);
    // A bar that shows a value and takes no input.
    static engine::Slider* Bar(engine::Transform& parent, const std::string& name, const SceneKit::Place& place,
                               engine::Color fill);
    // The boards answer the gaze alone: a touch or a click on them would press whatever the gaze
    // looked at last.
    static void GazeOnly(engine::GameObject& board);
};
