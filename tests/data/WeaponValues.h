/*
 * Turns weapon records, which are types with static accessors, into rows of plain function
 * pointers, so a test can loop over weapons and values at run time. AllRecords has WeaponRecords
 * collect one RecordHandle per record type, and RecordOf fills it with the record's name, its nine
 * values and its purchase.
 */
#pragma once

#include <array>

#include "data/WeaponRecords.h"

// One upgradable value of one record, pressed and read from a test.
struct ValueHandle {
    const char* name;
    void (*press)();
    double (*current)();
};

template <class R>
std::array<ValueHandle, 9> ValuesOf() {
    // These lambdas capture nothing, which lets them convert to function pointers. The casts to
    // double give whole-number and fractional values one reader type.
    return {{
        {"Range", [] { R::Range(0.0f); }, [] { return double(R::Range()); }},
        {"FireRate", [] { R::FireRate(0.0f); }, [] { return double(R::FireRate()); }},
        {"Damage", [] { R::Damage(0); }, [] { return double(R::Damage()); }},
        {"BulletSpeed", [] { R::BulletSpeed(0.0f); }, [] { return double(R::BulletSpeed()); }},
        {"StoppingPower", [] { R::StoppingPower(0.0f); }, [] { return double(R::StoppingPower()); }},
        {"Recoil", [] { R::Recoil(0.0f); }, [] { return double(R::Recoil()); }},
        {"ReloadSpeed", [] { R::ReloadSpeed(0.0f); }, [] { return double(R::ReloadSpeed()); }},
        {"Penetration", [] { R::Penetration(0); }, [] { return double(R::Penetration()); }},
        {"ClipSize", [] { R::ClipSize(0); }, [] { return double(R::ClipSize()); }},
    }};
}

struct RecordHandle {
    const char* name;
    std::array<ValueHandle, 9> values;
    void (*buy)();
};

template <class R>
RecordHandle RecordOf() {
    return {R::kTable.weapon, ValuesOf<R>(), [] { R::BuyWeapon(true); }};
}

inline std::array<RecordHandle, WeaponRecords::size> AllRecords() {
    return WeaponRecords::Collect([]<class R>() { return RecordOf<R>(); });
}
