#pragma once

#include "combat/PropPlacer.h"
#include "combat/SkillLevelValues.h"

// The watch tower button; its preview hides 50 units under the floor.
class TowerPlacer : public PropPlacer {
public:
    engine::Prefab& towerPlacer = previewTemplate;
    engine::Prefab& TowerItself = itemTemplate;
    float& TowerTimer = countdown;

    TowerPlacer() : PropPlacer({0.0f, -50.0f, 0.0f}) {}
    void TowerPlaced() { Placed(); }

protected:
    float WaitTime() const override { return SkillLevelValues::TowerRecharge(); }
};
