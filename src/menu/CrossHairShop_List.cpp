/*
 * Builds the shop's wall once, on waking: it takes the pictures and prices from the scene's master
 * list, then places one item per priced picture and writes the id and price into it. The id
 * indexes both lists, and the item later buys by that id. Without a master list or an item
 * template a warning is logged and no items appear.
 */
#include "menu/CrossHairShop_List.h"

#include <string>

#include "combat/Reticles_MasterList.h"
#include "menu/CrossHair_Item_Info.h"
#include "platform/core/Engine.h"
#include "platform/fx/SpriteRenderer.h"

// Index 10 gives column 1 and row 1, so it stands at (2, -2, 0): rows grow downwards, hence the
// minus.
engine::Vector3 CrossHairShop_List::CellOffset(int index) {
    constexpr int kPerRow = kColumnLimit / 2;
    const int column = index % kPerRow;
    const int row = index / kPerRow;
    return {kSpacing * static_cast<float>(column), -kSpacing * static_cast<float>(row), 0.0f};
}

void CrossHairShop_List::Awake() {
    Reticles_MasterList* master = Reticles_MasterList::Find();
    if (master == nullptr) {
        engine::Log::Warning("CrossHairShop_List: no crosshair list (\"ReticleMasterList\") in this scene; the shop stays empty");
        return;
    }
    _crosshairList = master->_crosshairList;
    _crossHairPrice = master->_crossHairPrice;
    // The loop below reads both lists up to this count, so it must not exceed the size of either.
    const int count = master->SellableCount();
    // The subtraction in the message is unsigned; this test keeps it from wrapping below zero.
    if (count < static_cast<int>(_crosshairList.size()))
        engine::Log::Warning("CrossHairShop_List: " + std::to_string(_crosshairList.size() - count) +
                             " crosshairs have no price and are not sold");
    // Without a start position the grid begins at this object's own place but takes no turn from
    // it: the rows then follow the world axes.
    engine::Transform* start = startPosition.get();
    const engine::Vector3 origin = start != nullptr ? start->position() : transform().position();
    const engine::Quaternion turn = start != nullptr ? start->rotation() : engine::Quaternion::identity();
    for (int i = 0; i < count; ++i) {
        // The id is the place in the list, so a picture listed twice is still two crosshairs.
        engine::GameObject* item = engine::Instantiate(crossHairHolderGameObject, origin + turn * CellOffset(i), turn);
        if (item == nullptr) {
            engine::Log::Warning("CrossHairShop_List: no item template; the shop stays empty");
            return;
        }
        if (auto* picture = item->GetComponentInChildren<engine::SpriteRenderer>()) picture->sprite(_crosshairList[i]);
        if (auto* info = item->GetComponent<CrossHair_Item_Info>()) {
            info->ID_CrossHair = i;
            info->crossPrice = _crossHairPrice[i];
        }
    }
}
