#pragma once

#include "platform/core/Prefab.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// What the grenade, the C4 and the supply smoke share when they leave the hand.
class ThrownSkill {
public:
    static constexpr int kTumbleDraws = 45;
    static constexpr float kTumbleScale = 10.0f;

    // A copy of the template at the point (shifted by offset), pushed along the point's forward
    // by strength for one physics step; null when the template or the point is missing.
    static engine::GameObject* Throw(const engine::Prefab& prefab, const engine::Transform* from, float strength,
                                     engine::Vector3 offset = {});
    // Spins it by three draws from [0, 45) times 10.
    static void Tumble(engine::GameObject& thrown);
};
