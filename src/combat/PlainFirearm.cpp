/*
 * Looks a weapon's values up by id among the record types and copies them into the WeaponStatus on
 * the same object.
 */
#include "combat/PlainFirearm.h"

#include "combat/WeaponStatus.h"
#include "data/WeaponRecords.h"

std::optional<PlainFirearm::RecordValues> PlainFirearm::Record(int weaponId) {
    std::optional<RecordValues> found;
    WeaponRecords::ForEach([&]<class R>() {
        // This return only skips one record type; ForEach goes on to the next.
        if (R::kTable.weaponID != weaponId) return;
        found = RecordValues{R::kTable.weaponName, R::ClipSize(), R::ReloadSpeed(), R::_equipableLevel,
                             R::BuyWeapon()};
    });
    return found;
}

void PlainFirearm::OnEnable() {
    WeaponStatus* status = GetComponent<WeaponStatus>();
    const std::optional<RecordValues> record = Record(weaponID);
    // An unknown id leaves the status as it was.
    if (status == nullptr || !record) return;
    status->weaponID = weaponID;
    status->clipSize = record->clipSize;
    status->ReloadSpeed(record->reloadSpeed);
    status->bulletsInClip = status->clipSize;
}
