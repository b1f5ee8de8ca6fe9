#include "world/PortalStats.h"

#include "platform/core/Log.h"

void PortalStats::DamagePortal(int damage) {
    portalHealth -= damage;
    damageTaken += damage;
}

float PortalStats::GetDestroyedPercentage() const {
    if (portalMaxHealth <= 0) return 0.0f;
    const float maximum = static_cast<float>(portalMaxHealth);
    return (maximum - static_cast<float>(portalHealth)) / (maximum / 100.0f);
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
