/*
 * Restores the M110's record to its starting state, shared part first.
 */
#include "data/M110_Data.h"

void M110_Data::ResetStaticState() {
    WeaponRecord::ResetStaticState();
    _requiredLevel = 0;
    _bodyKillDefault = kFreshKillFlags;
    _bodyKillCost = kTable.killCost;
}
