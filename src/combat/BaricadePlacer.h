#pragma once

#include "combat/PropPlacer.h"
#include "combat/SkillLevelValues.h"

// The barricade button; its preview hides 10 units under the floor.
class BaricadePlacer : public PropPlacer {
public:
    engine::Prefab& baricadePlacer = previewTemplate;
    engine::Prefab& baricadeItself = itemTemplate;
    float& baricadeTimer = countdown;

    BaricadePlacer() : PropPlacer({0.0f, -10.0f, 0.0f}) {}
    void BaricadePlaced() { Placed(); }

protected:
    float WaitTime() const override { return SkillLevelValues::BarricadeRecharge(); }
};
