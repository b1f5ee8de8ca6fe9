#pragma once

#include "data/AK47_Data.h"
#include "data/DoubleBarrel_Data.h"
#include "data/Glock_Data.h"
#include "data/M110_Data.h"
#include "data/M4_Data.h"
#include "data/PlayGamesSaveLoad_Data.h"
#include "data/Player_Data.h"
#include "data/Scene_Manager.h"
#include "data/Skill_Data.h"
#include "data/Sniper_Data.h"
#include "data/Thompson_Data.h"
#include "data/Utility_MasterClass.h"
#include "menu/ShowUnlockerTier_Manager.h"

// Every data class back to what a fresh process has (for test fixtures and fuzz targets).
inline void ResetEveryDataClass() {
    Player_Data::ResetStaticState();
    Glock_Data::ResetStaticState();
    DoubleBarrel_Data::ResetStaticState();
    Thompson_Data::ResetStaticState();
    M4_Data::ResetStaticState();
    AK47_Data::ResetStaticState();
    Sniper_Data::ResetStaticState();
    M110_Data::ResetStaticState();
    Skill_Data::ResetStaticState();
    Utility_MasterClass::ResetStaticState();
    PlayGamesSaveLoad_Data::ResetStaticState();
    Scene_Manager::ResetStaticState();
    ShowUnlockerTier_Manager::ResetStaticState();
}
