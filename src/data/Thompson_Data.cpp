/*
 * Resets the shared record, then sets the kill price from the table.
 */
#include "data/Thompson_Data.h"

void Thompson_Data::ResetStaticState() {
    WeaponRecord::ResetStaticState();
    _bodyKillCost = kTable.killCost;
}
