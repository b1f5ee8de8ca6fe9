#pragma once

#include "combat/Firearm.h"
#include "combat/FirearmTable.h"
#include "data/Glock_Data.h"

// The pistol: one shot per press of the fire button or of Space.
class Glock_Weaponize : public Firearm {
public:
    Glock_Weaponize() : Firearm(FirearmTable::kGlock, &FirearmRecord::Of<Glock_Data>) {}
};
