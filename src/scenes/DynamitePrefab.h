#pragma once

#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
}

// The dynamite: three red sticks bound together, lying where the player can take them. The gaze
// selects them and the action button puts them in the player's hands.
class DynamitePrefab {
public:
    static constexpr const char* kInfo = "Carry the dynamite";

    static engine::GameObject* Build(engine::Vector3 position);
};
