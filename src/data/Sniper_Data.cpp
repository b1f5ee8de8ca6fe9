/*
 * Resets the shared record, then the kill flags and kill price.
 */
#include "data/Sniper_Data.h"

void Sniper_Data::ResetStaticState() {
    WeaponRecord::ResetStaticState();
    _bodyKillDefault = kFreshKillFlags;
    _bodyKillCost = kTable.killCost;
}
