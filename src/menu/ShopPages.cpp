/*
 * Connects a page number to a weapon record type. OnPage counts through the record list and runs
 * the given lambda for the type at that position, which turns a run-time index into static calls
 * on one class. A page outside the list matches nothing: ShortName returns an empty string, and
 * Apply and ManageWeaponInfo do nothing.
 */
#include "menu/ShopPages.h"

std::vector<std::string_view> ShopPages::PageNames() {
    std::vector<std::string_view> names;
    // A page's number is its position in Records, so reordering that list renumbers the pages.
    Records::ForEach([&]<class R>() { names.emplace_back(R::kTable.boardTag); });
    return names;
}

std::string ShopPages::ShortName(int page) {
    std::string name;
    OnPage(page, [&]<class R>() { name = R::kTable.weaponName; });
    return name;
}

void ShopPages::Apply(int page, ShopProperty property) {
    OnPage(page, [&]<class R>() { ApplyTo<R>(property); });
}

void ShopPages::ManageWeaponInfo(int page) {
    OnPage(page, []<class R>() { R::ManageWeaponInfo(); });
}

// The value handed to a setter is ignored: each setter performs one step from the record's own table.
template <class R>
void ShopPages::ApplyTo(ShopProperty property) {
    switch (property) {
        case ShopProperty::Buy: R::BuyWeapon(true); return;
        case ShopProperty::Range: R::Range(0.0f); return;
        case ShopProperty::FireRate: R::FireRate(0.0f); return;
        case ShopProperty::Recoil: R::Recoil(0.0f); return;
        case ShopProperty::Damage: R::Damage(0); return;
        case ShopProperty::BulletSpeed: R::BulletSpeed(0.0f); return;
        case ShopProperty::StopPower: R::StoppingPower(0.0f); return;
        case ShopProperty::ReloadSpeed: R::ReloadSpeed(0.0f); return;
        case ShopProperty::Penetration: R::Penetration(0); return;
        case ShopProperty::ClipSize: R::ClipSize(0); return;
        case ShopProperty::BodyKill: return;
    }
}
