/*
 * Builds the shop's named operations and answers lookups among them. On first use All() combines
 * the pages from ShopPages with the property table below and keeps the result. An operation only
 * describes the work; ShopPages carries it out.
 */
#include "menu/ShopOperation.h"

#include <array>

#include "menu/ShopPages.h"

namespace {

// The two names can differ: the button "Bullet Speed" selects the property whose operations end in
// "BulletSpeed". PropertyOf compares the first, MakeAll appends the second.
struct PropertyName {
    const char* buttonName;  // the object name of the board's button
    const char* suffix;      // the operation's suffix
    ShopProperty property;
};

constexpr std::array<PropertyName, 9> kProperties{{
    {"BulletRange", "Range", ShopProperty::Range},
    {"FireRate", "FireRate", ShopProperty::FireRate},
    {"Recoil", "Recoil", ShopProperty::Recoil},
    {"Damage", "Damage", ShopProperty::Damage},
    {"Bullet Speed", "BulletSpeed", ShopProperty::BulletSpeed},
    {"StoppingPower", "StopPower", ShopProperty::StopPower},
    {"ReloadSpeed", "ReloadSpeed", ShopProperty::ReloadSpeed},
    {"Penetration", "Penetration", ShopProperty::Penetration},
    {"ClipSize", "ClipSize", ShopProperty::ClipSize},
}};

// Adding a page or a property changes the length of this list, and ShopManager::kOperationCount
// has to change with it.
std::vector<ShopOperation> MakeAll() {
    std::vector<ShopOperation> all;
    const std::vector<std::string_view>& pages = ShopOperation::Pages();
    for (int page = 0; page < static_cast<int>(pages.size()); ++page) {
        const std::string weapon = ShopPages::ShortName(page);
        all.push_back({"Buy" + weapon, page, ShopProperty::Buy});
        for (const PropertyName& p : kProperties) all.push_back({weapon + p.suffix, page, p.property});
        if (weapon == "Glock" || weapon == "Thompson") all.push_back({weapon + "BodyKill", page, ShopProperty::BodyKill});
    }
    return all;
}

}  // namespace

const std::vector<std::string_view>& ShopOperation::Pages() {
    static const std::vector<std::string_view> pages = ShopPages::PageNames();
    return pages;
}

int ShopOperation::PageOf(std::string_view pageName) {
    const std::vector<std::string_view>& pages = Pages();
    for (int i = 0; i < static_cast<int>(pages.size()); ++i)
        if (pages[i] == pageName) return i;
    return -1;
}

// Buy doubles as the answer for an unknown name, so callers must rule it out before treating the
// result as an upgrade.
ShopProperty ShopOperation::PropertyOf(std::string_view buttonName) {
    for (const PropertyName& p : kProperties)
        if (buttonName == p.buttonName) return p.property;
    return ShopProperty::Buy;
}

const std::vector<ShopOperation>& ShopOperation::All() {
    static const std::vector<ShopOperation> all = MakeAll();
    return all;
}

// The pointer leads into the static list, so it stays valid and the caller does not own it.
// BodyKill finds an entry only on the pages that MakeAll gave one.
const ShopOperation* ShopOperation::Find(int page, ShopProperty property) {
    for (const ShopOperation& op : All())
        if (op.page == page && op.property == property) return &op;
    return nullptr;
}
