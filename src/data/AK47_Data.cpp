/*
 * Runs the base reset first, then sets the scope flags and price from their constants and clears
 * the equipped mark.
 */
#include "data/AK47_Data.h"

void AK47_Data::ResetStaticState() {
    WeaponRecord::ResetStaticState();
    _scopeKillDefault = kFreshKillFlags;
    _scopeCost = kTable.killCost;
    _scopeEquipped = false;
}
