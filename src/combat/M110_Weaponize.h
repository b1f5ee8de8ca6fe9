#pragma once

#include "combat/Firearm.h"
#include "combat/FirearmTable.h"
#include "data/M110_Data.h"

// The M110 scoped rifle: one shot per press, its scope camera on while aiming, no muzzle flash.
class M110_Weaponize : public Firearm {
public:
    M110_Weaponize() : Firearm(FirearmTable::kM110, &FirearmRecord::Of<M110_Data>) {}
};
