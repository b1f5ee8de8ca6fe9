#include "world/PortalStats.h"

#include "platform/core/Log.h"

void PortalStats::DamagePortal(int damage) {
    portalHealth -= damage;
    damageTaken += damage;
}

PortalStats* PortalStats::InMission() {
    if (Instance) {
        missingWarned = false;
        return Instance.get();
    }
    if (!missingWarned) engine::Log::Warning("This mission has no portal core; kills do not damage it");
    missingWarned = true;
    return nullptr;
}
