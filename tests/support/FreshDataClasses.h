#pragma once

#include "data/PlayGamesSaveLoad_Data.h"
#include "data/Player_Data.h"
#include "data/Scene_Manager.h"
#include "data/Skill_Data.h"
#include "data/Utility_MasterClass.h"
#include "data/WeaponRecords.h"
#include "menu/ShowUnlockerTier_Manager.h"
#include "menu/UpgradeSkills.h"
#include "menu/UpgradeSupplyBox.h"

// Every data class back to what a fresh process has (for test fixtures and fuzz targets).
inline void ResetEveryDataClass() {
    Player_Data::ResetStaticState();
    WeaponRecords::ForEach([]<class R>() { R::ResetStaticState(); });
    Skill_Data::ResetStaticState();
    Utility_MasterClass::ResetStaticState();
    PlayGamesSaveLoad_Data::ResetStaticState();
    Scene_Manager::ResetStaticState();
    ShowUnlockerTier_Manager::ResetStaticState();
    UpgradeSupplyBox::ResetStaticState();
    UpgradeSkills::ResetStaticState();
}
