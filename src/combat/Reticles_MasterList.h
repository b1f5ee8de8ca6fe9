#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/gfx/Sprite.h"

// The crosshairs of the shop by id, on the object tagged "ReticleMasterList". Only the list
// so far; the crosshair shop builds on it.
class Reticles_MasterList : public engine::Behaviour {
public:
    static constexpr const char* kTag = "ReticleMasterList";

    std::vector<engine::SpritePtr> _crosshairList;
};
