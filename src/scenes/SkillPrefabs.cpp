/*
 * Calls the Register method of fifteen prefab classes, one after another. In the ones shown,
 * ShardPrefab and SkillBoxesPrefab, that hands a name and a build function to the prefab registry
 * and creates no object yet. A new skill template needs its own call here before scenes can ask
 * for it by name.
 */
#include "scenes/SkillPrefabs.h"

#include "scenes/BarricadePrefab.h"
#include "scenes/BazookaPrefab.h"
#include "scenes/BlastEffectPrefab.h"
#include "scenes/C4ChargePrefab.h"
#include "scenes/ChestPrefab.h"
#include "scenes/GrenadePrefab.h"
#include "scenes/MeleeWeaponPrefab.h"
#include "scenes/NukeCloudPrefab.h"
#include "scenes/PropPreviewPrefab.h"
#include "scenes/ShardPrefab.h"
#include "scenes/SkillBoxesPrefab.h"
#include "scenes/SupplyBoxPrefab.h"
#include "scenes/SupplySmokePrefab.h"
#include "scenes/TurretPrefab.h"
#include "scenes/WatchTowerPrefab.h"

void SkillPrefabs::Register() {
    BlastEffectPrefab::Register();
    GrenadePrefab::Register();
    C4ChargePrefab::Register();
    BazookaPrefab::Register();
    BarricadePrefab::Register();
    WatchTowerPrefab::Register();
    TurretPrefab::Register();
    ChestPrefab::Register();
    PropPreviewPrefab::Register();
    SupplyBoxPrefab::Register();
    ShardPrefab::Register();
    SupplySmokePrefab::Register();
    NukeCloudPrefab::Register();
    MeleeWeaponPrefab::Register();
    SkillBoxesPrefab::Register();
}
