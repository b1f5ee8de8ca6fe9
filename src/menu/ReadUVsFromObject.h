#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Vector2.h"

// Logs its mesh's vertex count and each vertex's x and y at start, and keeps those pairs.
class ReadUVsFromObject : public engine::Behaviour {
public:
    std::vector<engine::Vector2> uvis;

    void Start() override;
};
