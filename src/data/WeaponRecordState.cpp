/*
 * Copies a weapon's fixed table into mutable state, so upgrades change the copy and the table
 * keeps the starting values.
 */
#include "data/WeaponRecordState.h"

#include "data/Player_Data.h"

WeaponRecordState::WeaponRecordState(const WeaponTable& table)
    : Player(Player_Data::kPlaceholderPlayerId),
      Weapon(table.weapon),
      _weaponName(table.weaponName),
      _weaponID(table.weaponID),
      values(table.values),
      killCost(table.killCost),
      _buyWeaponCost(table.buyWeaponCost) {}
