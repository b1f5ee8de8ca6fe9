#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"

// Stands in for HardCore's level generator on the spawn range: hands its positions to the
// HardCore spawner when the fight starts, after the spawner has emptied its list.
class SpawnRangePositions : public engine::Behaviour {
public:
    std::vector<engine::Vector3> positions;

    void Start() override;
};
