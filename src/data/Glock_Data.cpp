/*
 * Runs the base reset first, then sets the body-kill flags and price from their constants.
 */
#include "data/Glock_Data.h"

void Glock_Data::ResetStaticState() {
    WeaponRecord::ResetStaticState();
    _bodyKillDefault = kFreshKillFlags;
    _bodyKillCost = kTable.killCost;
}
