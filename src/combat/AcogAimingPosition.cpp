/*
 * At start, a weapon whose scope is not equipped keeps its aim-up position, and the scope object
 * stays untouched.
 */
#include "combat/AcogAimingPosition.h"

#include "combat/WeaponStatus.h"
#include "platform/core/GameObject.h"

void AcogAimingPosition::Start() {
    WeaponStatus* weapon = weaponInfo.get();
    if (weapon == nullptr || !weapon->scopeEquipped) return;
    if (scopeItself) scopeItself->SetActive(true);
    weapon->scopedAimUpPosition = aimingUpPosition;
}
