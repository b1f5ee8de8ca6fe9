/*
 * Matches each listed object's active state to the owned flags, at start and again every frame,
 * after calling CheckBoughtWeapons.
 */
#include "menu/OwnedWeapons.h"

#include <algorithm>

#include "data/Player_Data.h"
#include "platform/core/GameObject.h"

void OwnedWeapons::UpdateBoughtWeapons() {
    Player_Data::CheckBoughtWeapons();
    // Entries past the owned flags (ids 1 to 7) are left alone.
    const std::size_t end = std::min(weaponList.size(), Player_Data::boughtWeapons.size());
    for (std::size_t i = 1; i < end; ++i) {
        engine::GameObject* item = weaponList[i].get();
        const bool owned = Player_Data::boughtWeapons[i];
        // Empty entries are skipped, and SetActive runs only when ownership differs.
        if (item != nullptr && item->activeSelf() != owned) item->SetActive(owned);
    }
}
