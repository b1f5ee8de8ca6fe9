#pragma once

#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The mission's portal core: a glowing violet core turning slowly over a stone plinth, its hit
// points as a bar and a line at the top of the fight HUD, its blast waiting unseen, and the
// portal's zone around it that the player's detector enters.
class PortalCorePrefab {
public:
    static constexpr const char* kHudName = "Portal Hud";
    static constexpr float kSpin = 20.0f;       // degrees a second
    static constexpr float kZoneSide = 16.0f;

    // The core at that point; its bar and line go on hud, or on a canvas of their own without one.
    static engine::GameObject* Build(engine::Vector3 position, engine::Transform* hud);
};
