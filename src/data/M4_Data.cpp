/*
 * Restores the M4's record to its starting state, shared part first.
 */
#include "data/M4_Data.h"

void M4_Data::ResetStaticState() {
    WeaponRecord::ResetStaticState();
    _bodyKillDefault = kFreshKillFlags;
    _bodyKillCost = kTable.killCost;
}
