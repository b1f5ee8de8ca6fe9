#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Small builders for the objects every scene is made of, so scene files read as lists.
class SceneKit {
public:
    // Where an element sits in its parent: anchors (0..1), offset from them and size, in canvas units.
    struct Place {
        engine::Vector2 anchor{0.5f, 0.5f};
        engine::Vector2 offset{0.0f, 0.0f};
        engine::Vector2 size{100.0f, 30.0f};
    };

    static engine::GameObject* Object(const std::string& name, engine::Transform* parent = nullptr);
    // A solid floor tagged "Floor", a unit thick, its top at height 0, its middle at that
    // point of the ground, width (x) by length (z).
    static engine::GameObject* Floor(float width, float length, float middleZ,
                                     engine::Color color = {0.3f, 0.34f, 0.3f, 1.0f});
    // A sun at that angle and a square floor of that side, its top at height 0, that zombies stand on.
    static void SunAndFloor(engine::Vector3 sunAngles, float floorSide, engine::Color floorColor);
    // A screen canvas scaled from 1920 x 1080.
    static engine::Canvas* ScreenCanvas(const std::string& name, int sortingOrder = 0);
    // An empty element placed in its parent.
    static engine::GameObject* Element(engine::Transform& parent, const std::string& name, const Place& place);
    static engine::Text* Label(engine::Transform& parent, const std::string& name, const std::string& text,
                               const Place& place, int fontSize = 32,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // A panel over the whole canvas, behind what follows.
    static engine::Image* Backdrop(engine::Transform& canvas, engine::Color color);
    static engine::Image* Panel(engine::Transform& parent, const std::string& name, engine::Color color,
                                const Place& place);
    // A button with a label whose click calls the target's method by name.
    static engine::Button* Button(engine::Transform& parent, const std::string& name, const std::string& label,
                                  const Place& place, engine::Behaviour* target, const std::string& method);
};
