#pragma once

#include <array>

#include "data/AK47_Data.h"
#include "data/DoubleBarrel_Data.h"
#include "data/Glock_Data.h"
#include "data/M110_Data.h"
#include "data/M4_Data.h"
#include "data/Sniper_Data.h"
#include "data/Thompson_Data.h"

// A list of record classes, walked with a lambda templated on the record: []<class R>() { ... }.
template <class... Records>
struct RecordList {
    static constexpr std::size_t size = sizeof...(Records);

    template <class Visit>
    static void ForEach(Visit&& visit) {
        (visit.template operator()<Records>(), ...);
    }

    // What make gives for each record, in the list's order.
    template <class Make>
    static constexpr auto Collect(Make&& make) {
        return std::array{make.template operator()<Records>()...};
    }
};

// The seven weapon records, in the order of the save document.
using WeaponRecords =
    RecordList<AK47_Data, Glock_Data, M4_Data, DoubleBarrel_Data, M110_Data, Thompson_Data, Sniper_Data>;
