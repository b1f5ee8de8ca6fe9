#pragma once

#include <string>
#include <vector>

#include "platform/core/Engine.h"

// Writes down the names of the objects its particle system's particles strike.
class ParticleHitCounter : public engine::Behaviour {
public:
    void OnParticleCollision(engine::GameObject& other) override { struck.push_back(other.name()); }
    std::vector<std::string> struck;
};
