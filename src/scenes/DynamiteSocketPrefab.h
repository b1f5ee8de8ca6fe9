#pragma once

#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
}

// The portal's dynamite socket: a slowly turning pedestal under a hovering violet cube
// ("Portal_cube"), with a round countdown that shows once the dynamite is planted. The gaze
// selects it and the action button plants the dynamite.
class DynamiteSocketPrefab {
public:
    static constexpr const char* kInfo = "Plant the dynamite";
    static constexpr float kTurnSpeed = 25.0f;  // degrees a second

    static engine::GameObject* Build(engine::Vector3 position);
};
