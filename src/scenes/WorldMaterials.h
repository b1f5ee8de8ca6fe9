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
    // The same worlds in paler, drier tones for Lazy Mode, where the zombies are seen down a long
    // field: dark figures against a light ground read at a glance.
    static const std::vector<std::shared_ptr<engine::Material>>& Pale();
};
