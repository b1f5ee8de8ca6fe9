#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/WeaponRecords.h"
#include "menu/ShopOperation.h"

// The shop's weapon records in page order (weapon ids 1 to 7), and what a page does to its record.
class ShopPages {
public:
    using Records = RecordList<Glock_Data, DoubleBarrel_Data, Thompson_Data, M4_Data, AK47_Data, Sniper_Data, M110_Data>;

    static std::vector<std::string_view> PageNames();
    static std::string ShortName(int page);
    // Calls the record's setter for the property (one upgrade step, or the purchase).
    static void Apply(int page, ShopProperty property);
    // Fills the board from the page's record.
    static void ManageWeaponInfo(int page);

private:
    template <class R>
    static void ApplyTo(ShopProperty property);
    // Runs visit<R>() for the page's record.
    template <class Visit>
    static void OnPage(int page, Visit&& visit) {
        int index = 0;
        Records::ForEach([&]<class R>() {
            if (index++ == page) visit.template operator()<R>();
        });
    }
};
