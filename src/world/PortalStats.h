#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

// The mission's portal core. (Only what scoring and long shots use so far; the core itself comes
// with the portal objective.)
class PortalStats : public engine::Behaviour {
public:
    static inline engine::Handle<PortalStats> Instance;

    int portalHealth = 1000;
    int portalMaxHealth = 1000;
    // Damage taken so far, until the core's own rules exist.
    int damageTaken = 0;

    void Awake() override { Instance = this; }
    void DamagePortal(int damage);
    // How much of the core is gone, in percent of its maximum.
    float GetDestroyedPercentage() const;

    // The portal core of a mission when the scene has one; warns once per missing core otherwise.
    static PortalStats* InMission();

    static void ResetStaticState() {
        Instance.Reset();
        missingWarned = false;
    }

private:
    static inline bool missingWarned = false;
};
