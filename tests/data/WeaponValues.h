#pragma once

#include <array>

#include "data/AK47_Data.h"
#include "data/DoubleBarrel_Data.h"
#include "data/Glock_Data.h"
#include "data/M110_Data.h"
#include "data/M4_Data.h"
#include "data/Sniper_Data.h"
#include "data/Thompson_Data.h"

// One upgradable value of one record, pressed and read from a test.
struct ValueHandle {
    const char* name;
    void (*press)();
    double (*current)();
};

template <class R>
std::array<ValueHandle, 9> ValuesOf() {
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

inline std::array<RecordHandle, 7> AllRecords() {
    return {RecordOf<Glock_Data>(), RecordOf<DoubleBarrel_Data>(), RecordOf<Thompson_Data>(), RecordOf<M4_Data>(),
            RecordOf<AK47_Data>(),  RecordOf<Sniper_Data>(),       RecordOf<M110_Data>()};
}
