#pragma once

#include "combat/Firearm.h"
#include "combat/FirearmTable.h"
#include "data/Thompson_Data.h"

// The Thompson submachine gun: fires while the button is held.
class Thompson_Weaponize : public Firearm {
public:
    Thompson_Weaponize() : Firearm(FirearmTable::kThompson, &FirearmRecord::Of<Thompson_Data>) {}
};
