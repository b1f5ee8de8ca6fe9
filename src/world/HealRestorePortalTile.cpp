/*
 * Counts an ask on each trigger enter or stay while tC has a spawnerTile and portalTIle is
 * inactive.
 */
#include "world/HealRestorePortalTile.h"

void HealRestorePortalTile::Touched() {
    if (!tC || !portalTIle || !healAndRestore) {
        missing_.Say("HealRestorePortalTile: tC, portalTIle or healAndRestore is not set");
        return;
    }
    if (!tC->spawnerTile || portalTIle->activeSelf()) return;
    ++restoreAsks_;  // the portal's RestoreAndHeal has no effect
}
