/*
 * Creates the shop's weapon displays hidden and shows those whose page tag equals
 * ShopManager::weaponInfo. Start builds the list and, a second later, presses the start weapon's
 * button through its click event. WeaponChange reads the shared tag, so the tag has to be set
 * before it is called.
 */
#include "menu/WeaponShopList.h"

#include "data/Glock_Data.h"
#include "menu/SetWeaponInfoTag.h"
#include "menu/ShopManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"

const engine::MethodTable& WeaponShopList::methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<WeaponShopList>(
        {{"SetStartWeapon", &WeaponShopList::SetStartWeapon}, {"WeaponChange", &WeaponShopList::WeaponChange},
         {"SelectWeaponInfo", &WeaponShopList::SelectWeaponInfo}});
    return table;
}

WeaponShopList* WeaponShopList::Tagged() {
    engine::GameObject* holder = engine::GameObject::FindWithTag(kTag);
    return holder != nullptr ? holder->GetComponent<WeaponShopList>() : nullptr;
}

void WeaponShopList::Start() {
    // Emptied along with the list, so a choice from an earlier visit does not carry over.
    ShopManager::weaponInfo.clear();
    selectedWeaponList.clear();
    engine::Transform* holder = weaponInfoHolder.get();
    for (const engine::Prefab& display : weaponList) {
        engine::GameObject* shown =
            holder != nullptr
                ? engine::Instantiate(display, holder->position(), engine::Quaternion::identity(), holder)
                : engine::Instantiate(display);
        // A template that yields no object is left out, so positions in selectedWeaponList may
        // differ from those in weaponList.
        if (shown == nullptr) continue;
        // Set after the display is placed under the holder, as the local scale is relative to that
        // parent.
        shown->transform().localScale({1.0f, 1.0f, 1.0f});
        shown->SetActive(false);
        selectedWeaponList.emplace_back(shown);
    }
    Invoke("SetStartWeapon", 1.0f);
}

void WeaponShopList::SetStartWeapon() {
    if (engine::GameObject* start = engine::GameObject::FindWithTag(kStartWeaponTag)) {
        if (auto* button = start->GetComponent<engine::Button>()) button->onClick.Invoke();
    }
    Glock_Data::ManageWeaponInfo();
}

void WeaponShopList::WeaponChange() {
    for (const engine::Handle<engine::GameObject>& entry : selectedWeaponList) {
        engine::GameObject* display = entry.get();
        if (display == nullptr) continue;
        auto* page = display->GetComponent<SetWeaponInfoTag>();
        // A display without a page component never matches and is hidden.
        const bool shown = page != nullptr && page->TAG == ShopManager::weaponInfo;
        if (shown) {
            // The board takes the tag only from a match; when no page matches, it keeps its former
            // one.
            if (engine::GameObject* board = weaponInfoShopBoard.get()) board->tag(ShopManager::weaponInfo);
        }
        display->SetActive(shown);
        // Hidden displays lose the selected tag, so a search for it does not find a display shown
        // earlier.
        display->tag(shown ? ShopManager::kSelectedWeaponTag : "Untagged");
    }
}
