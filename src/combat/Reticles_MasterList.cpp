/*
 * Sprites and prices pair up by index, so 12 sprites with 10 prices give 10 sellable crosshairs;
 * the list is found by tag.
 */
#include "combat/Reticles_MasterList.h"

#include <algorithm>

#include "platform/core/GameObject.h"

int Reticles_MasterList::SellableCount() const {
    return static_cast<int>(std::min(_crosshairList.size(), _crossHairPrice.size()));
}

Reticles_MasterList* Reticles_MasterList::Find() {
    engine::GameObject* holder = engine::GameObject::FindWithTag(kTag);
    return holder != nullptr ? holder->GetComponent<Reticles_MasterList>() : nullptr;
}
