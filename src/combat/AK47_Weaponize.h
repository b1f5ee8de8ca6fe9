#pragma once

#include "combat/Firearm.h"
#include "combat/FirearmTable.h"
#include "data/AK47_Data.h"

// The AK47: fires while the button is held; with a scope fitted it aims up to the scope's position.
class AK47_Weaponize : public Firearm {
public:
    AK47_Weaponize() : Firearm(FirearmTable::kAK47, &FirearmRecord::Of<AK47_Data>) {}
};
