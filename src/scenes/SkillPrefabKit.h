#pragma once

#include <string>

#include "platform/gfx/Mesh.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

// Small builders the skill templates share: coloured shapes, bodies and bursts.
class SkillPrefabKit {
public:
    // A primitive under parent (or a root when parent is null), placed and sized in its space.
    static engine::GameObject* Shape(engine::Transform* parent, engine::PrimitiveType type, const std::string& name,
                                     engine::Color colour, engine::Vector3 at, engine::Vector3 size);
    // The same with a box collider of its size.
    static engine::GameObject* Block(engine::Transform* parent, const std::string& name, engine::Color colour,
                                     engine::Vector3 at, engine::Vector3 size);
    static engine::Rigidbody* Body(engine::GameObject& object, float mass, bool gravity = true);
    // A one-time burst of count particles thrown in every direction, in the world's space.
    static engine::ParticleSystem* Burst(engine::GameObject& object, engine::Color colour, int count, float speed,
                                         float size, float lifetime);
    // A see-through colour for previews.
    static engine::Color Ghost(engine::Color colour);
};
