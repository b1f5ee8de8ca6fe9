/*
 * Makes this object's page the shop's selected one: SetWeaponTag stores TAG in ShopManager,
 * notifies the weapon list and then fills the board from the page's record.
 */
#include "menu/SetWeaponInfoTag.h"

#include "menu/ShopManager.h"
#include "menu/ShopPages.h"
#include "menu/WeaponShopList.h"

const engine::MethodTable& SetWeaponInfoTag::methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<SetWeaponInfoTag>({{"SetWeaponTag", &SetWeaponInfoTag::SetWeaponTag}});
    return table;
}

void SetWeaponInfoTag::Start() {
    if (!weaponShopList) weaponShopList = WeaponShopList::Tagged();
}

void SetWeaponInfoTag::SetWeaponTag() {
    ShopManager::weaponInfo = TAG;
    // Covers a call that comes before Start, or a list that Start did not find.
    if (!weaponShopList) weaponShopList = WeaponShopList::Tagged();
    if (WeaponShopList* list = weaponShopList.get()) list->WeaponChange();
    const int page = ShopOperation::PageOf(TAG);
    if (page >= 0) ShopPages::ManageWeaponInfo(page);
}
