#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"

// A zombie's state, on its root object. (Only what the radar uses so far; the zombie itself comes
// with the zombie issues.)
class Zombie_Manager_Script : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> zombieHips;

    // The hips' world x and z; the root's own when the hips are missing.
    engine::Vector2 GetX_Z_Coordinates() const;
};
