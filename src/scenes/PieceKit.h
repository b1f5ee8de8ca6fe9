#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/gfx/Mesh.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

// Builds a field piece out of coloured primitives under one root that carries its collider.
class PieceKit {
public:
    // An empty root standing on the ground.
    static engine::GameObject* Root(const std::string& name);
    // A primitive child at that local place, size (the primitive's unit size scaled) and turn.
    static engine::GameObject* Part(engine::GameObject& root, engine::PrimitiveType type, const std::string& name,
                                    engine::Color color, engine::Vector3 at, engine::Vector3 scale,
                                    engine::Vector3 euler = {});
    // A cube child whose bottom sits at that height, sized in units.
    static engine::GameObject* Block(engine::GameObject& root, const std::string& name, engine::Color color,
                                     engine::Vector3 footAt, engine::Vector3 size, float yaw = 0.0f);
    // A solid box on the root that stops bodies and shots.
    static void Solid(engine::GameObject& root, engine::Vector3 centre, engine::Vector3 size);
};
