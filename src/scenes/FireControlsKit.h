#pragma once

#include <string>

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

// The fire, aim and reload buttons, the ammunition counts and the movement stick, where a fight has
// them, so the hands learn one place: the fight HUD and the menu's training zone both build them here.
class FireControlsKit {
public:
    // The object tagged for the fire controls, covering the canvas, with the three buttons on it.
    static engine::GameObject* BuildFireControls(engine::Transform& parent, const std::string& name);
    // The fire button's image of controls built above.
    static engine::Image* FireButton(engine::GameObject& controls);
    static void BuildAmmunition(engine::Transform& parent);
    static void BuildJoystick(engine::Transform& parent);
};
