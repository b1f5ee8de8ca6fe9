#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"
#include "platform/gfx/Sprite.h"
#include "platform/math/Vector3.h"

// Lays out the crosshair shop when it wakes: one item per crosshair of the master list, nine to a
// row 2 units apart, each further row 2 units lower, from the start position along its own axes.
class CrossHairShop_List : public engine::Behaviour {
public:
    static constexpr int kColumnLimit = 18;  // nine items of 2 units
    static constexpr float kSpacing = 2.0f;

    std::vector<engine::SpritePtr> _crosshairList;
    std::vector<int> _crossHairPrice;
    engine::Handle<engine::Transform> startPosition;
    engine::Prefab crossHairHolderGameObject;

    void Awake() override;

    // Where item i stands from the grid's first cell, in the start's own axes.
    static engine::Vector3 CellOffset(int index);
};
