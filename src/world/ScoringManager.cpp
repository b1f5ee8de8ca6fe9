#include "world/ScoringManager.h"

#include "data/Player_Data.h"
#include "data/Utility_MasterClass.h"

void ScoringManager::ResetPlayerIngameKillsAndScore() {
    Player_Data::_inLevelHeadshots = 0;
    Player_Data::_inLevelKills = 0;
    Player_Data::_inLevelLMHeadStreak = 0;
    Player_Data::_hitPoints = 100;
    Utility_MasterClass::playerArmor = 0;
    consecutiveHeadshots = 0;
    inLevelHighestConsecutive = 0;
    endgame = false;
    Utility_MasterClass::spawnEnemies = true;
    Utility_MasterClass::portalZonedIn = false;
    Utility_MasterClass::gameOver = false;
}
