#pragma once

#include <string>
#include <string_view>
#include <vector>

// What one of the shop's named operations does: buy the page's weapon, or one upgrade step.
enum class ShopProperty { Buy, Range, FireRate, Recoil, Damage, BulletSpeed, StopPower, ReloadSpeed, Penetration,
                          ClipSize, BodyKill };

// One named operation of the shop: its page (index into ShopOperation::Pages) and what it does.
struct ShopOperation {
    std::string name;  // the weapon's short name and a suffix, as in "M4Damage" or "BuyM4"
    int page;
    ShopProperty property;

    // The seven weapon pages, in the order the weapon ids run: their page names (also the board's tag).
    static const std::vector<std::string_view>& Pages();
    // The page of a page name; -1 for none.
    static int PageOf(std::string_view pageName);
    // The property a looked-at button's name selects; Buy when it selects none (BodyKill too).
    static ShopProperty PropertyOf(std::string_view buttonName);
    // Every operation: the buys, nine properties per page, and the two body-kill operations that do nothing.
    static const std::vector<ShopOperation>& All();
    // The operation of a page and a property; null when there is none.
    static const ShopOperation* Find(int page, ShopProperty property);
};
