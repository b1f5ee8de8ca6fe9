#pragma once

#include "combat/Firearm.h"
#include "combat/FirearmTable.h"
#include "data/M4_Data.h"

// The M4: fires while the button or Space is held, its scope camera on while aiming.
class M4_Weaponize_Script : public Firearm {
public:
    M4_Weaponize_Script() : Firearm(FirearmTable::kM4, &FirearmRecord::Of<M4_Data>) {}

    // Whether the player owns the M4.
    static bool Bought() { return M4_Data::BuyWeapon(); }
};
