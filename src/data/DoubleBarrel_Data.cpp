/*
 * Runs the base reset first, then sets the body-kill flags and price from their constants.
 */
#include "data/DoubleBarrel_Data.h"

void DoubleBarrel_Data::ResetStaticState() {
    WeaponRecord::ResetStaticState();
    _bodyKillDefault = kFreshKillFlags;
    _bodyKillCost = kTable.killCost;
}
