#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"
#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
}

// How a blast shows: a new effect from a template at the blast, or an effect the explosive
// carries as a child, set free where it is and shown.
class BlastEffect {
public:
    static void Spawn(const engine::Prefab& effect, engine::Vector3 at);
    static void Release(const engine::Handle<engine::GameObject>& effect);
};
