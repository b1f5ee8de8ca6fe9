#pragma once

#include <memory>
#include <vector>

#include "platform/gfx/Material.h"

// One ground material per world, shared by every tile, the background and the start: forest
// grass, village paving, ruins' dust, battlefield mud and the moor's heather. Made once.
class WorldMaterials {
public:
    static constexpr int kCount = 5;
    static const std::vector<std::shared_ptr<engine::Material>>& All();
};
