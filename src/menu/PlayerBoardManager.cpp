/*
 * Writes ten Player_Data values to their texts every frame through RecordText::Number, which skips
 * empty fields. Nothing is cached here, so a changed record shows at the next Update without any
 * notice from whoever changed it.
 */
#include "menu/PlayerBoardManager.h"

#include "data/Player_Data.h"
#include "menu/RecordText.h"

void PlayerBoardManager::Update() {
    RecordText::Number(mission, Player_Data::Mission());
    RecordText::Number(shards, Player_Data::Shards());
    RecordText::Number(zollars, Player_Data::Zollar());
    RecordText::Number(skillTier, Player_Data::Tier());
    RecordText::Number(headshots, Player_Data::TotalHeadShots());
    RecordText::Number(totalKills, Player_Data::TotalKillScore());
    RecordText::Number(powerCores, Player_Data::PowerCores());
    RecordText::Number(highestHeadStreak, Player_Data::HighestHeadStreak());
    RecordText::Number(bestSurvivalTime, Player_Data::HCBestSurvivalTime());
    RecordText::Number(lazyModeTopKills, Player_Data::LazyModeTopKills());
}
