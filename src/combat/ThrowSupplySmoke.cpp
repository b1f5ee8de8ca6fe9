/*
 * Throws the smoke marker and hides the button until a deadline in game time has passed.
 * ThrowSupply stores that deadline in supplyInterval, and Update compares the clock with it.
 */
#include "combat/ThrowSupplySmoke.h"

#include "combat/SkillLevelValues.h"
#include "combat/ThrownSkill.h"
#include "platform/core/Engine.h"

const engine::MethodTable& ThrowSupplySmoke::methods() const {
    static const auto table =
        engine::MethodTable::Of<ThrowSupplySmoke>({{"ThrowSupply", &ThrowSupplySmoke::ThrowSupply}});
    return table;
}

void ThrowSupplySmoke::Update() {
    if (engine::Time::time() > supplyInterval) Show(true);
}

void ThrowSupplySmoke::ThrowSupply() {
    if (!granadeSpawn) noThrowPoint_.Say("The supply-smoke button has no throw point");
    ThrownSkill::Throw(supplySmoke, granadeSpawn.get(), forceStrength);
    supplyInterval = engine::Time::time() + SkillLevelValues::kSupplySmokeInterval;
    Show(false);
}

// Switches the components rather than their object, because Update would stop on an inactive
// object and could not show them again.
void ThrowSupplySmoke::Show(bool shown) {
    if (throwSmokeButton) throwSmokeButton->enabled(shown);
    if (throwSmokeImage) throwSmokeImage->enabled(shown);
    if (throwSmokeLabel) throwSmokeLabel->enabled(shown);
}
