/*
 * Turns a kill into shards, counters, portal damage and skill progress. DetermineScore filters by
 * kind and by the endgame flag, looks up the kind's value and hands it to one of two
 * AddScoreToPlayer overloads, the head-shot one also applying the streak. Both leave the paid
 * amount in SCORE for the pop-up to read. The state is static and outlives a fight, so
 * ResetPlayerIngameKillsAndScore has to run before the next one.
 */
#include "world/ScoringManager.h"

#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "data/Scene_Manager.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/Random.h"
#include "world/PortalStats.h"

// Keep this list in step with the two score switches: a kind added only here would be counted as a
// kill but pay 0.
bool ScoringManager::IsScoredKind(ZombieType zt) {
    return zt == ZombieType::Walker || zt == ZombieType::Baller || zt == ZombieType::Shooter ||
           zt == ZombieType::Speeder;
}

int ScoringManager::HeadshotScoreOf(ZombieType zt) {
    switch (zt) {
        case ZombieType::Walker: return zombieHeadshotScore;
        case ZombieType::Baller: return ballerHeadshotScore;
        case ZombieType::Shooter: return shooterHeadshotScore;
        case ZombieType::Speeder: return speederHeadshotScore;
        default: return 0;
    }
}

int ScoringManager::BodyKillScoreOf(ZombieType zt) {
    switch (zt) {
        case ZombieType::Walker: return zombieBodyKillScore;
        case ZombieType::Baller: return ballerBodyKillScore;
        case ZombieType::Shooter: return shooterBodyKillScore;
        case ZombieType::Speeder: return speederBodyKillScore;
        default: return 0;
    }
}

void ScoringManager::DetermineScore(int body0head1, ZombieType zt) {
    if (!IsScoredKind(zt)) {
        // An unscored kind pays nothing and leaves SCORE for its pop-up to show.
        if (zt == ZombieType::MenuZombie && body0head1 == 0) ZombieMenuBodyKillScore();
        return;
    }
    // Once the end flag is set, a kill changes no counter and leaves SCORE as it was.
    if (endgame) return;
    if (body0head1 != 0) {
        AddScoreToPlayer(HeadshotScoreOf(zt), Player_Data::_skillPoints);
        Player_Data::TotalHeadShots(Player_Data::TotalHeadShots() + 1);
        Player_Data::KillCount(0);
        ++Player_Data::_inLevelHeadshots;
        ++Player_Data::_inLevelKills;
    } else {
        AddScoreToPlayer(BodyKillScoreOf(zt));
        Player_Data::KillCount(0);
        ++Player_Data::_inLevelKills;
    }
}

void ScoringManager::DamagePortalInMission(int damage) {
    // Damage is dropped outside the single-player scene, and also when no mission portal exists.
    if (Scene_Manager::activeSceneName != SceneNames::kSinglePlayer) return;
    if (PortalStats* portal = PortalStats::InMission()) portal->DamagePortal(damage);
}

void ScoringManager::AddScoreToPlayer(int score) {
    // In the menu scene the score becomes 0, so the two calls below add and damage nothing.
    SCORE = Scene_Manager::activeSceneName == SceneNames::kMenu ? 0 : score;
    Player_Data::Shards(Player_Data::Shards() + SCORE);
    DamagePortalInMission(SCORE);
}

// A walker head shot at a streak of 3 pays 15 * 3 = 45, while a streak of 0 pays 0.
void ScoringManager::AddScoreToPlayer(int score, float skPoint) {
    // Bullets raise the streak before they call the kill, so it counts this head shot.
    SCORE = Scene_Manager::activeSceneName == SceneNames::kMenu ? 0 : score * consecutiveHeadshots;
    DamagePortalInMission(SCORE);
    // Equalling the best writes nothing; a streak of 4 after a best of 3 updates all three
    // records.
    if (consecutiveHeadshots > inLevelHighestConsecutive) {
        inLevelHighestConsecutive = consecutiveHeadshots;
        Player_Data::HighestHeadStreak(consecutiveHeadshots);
        Player_Data::_inLevelLMHeadStreak = consecutiveHeadshots;
    }
    Player_Data::Shards(Player_Data::Shards() + SCORE);
    // Single precision on purpose: ten steps of 0.1 land just above 1, so every eleventh converts.
    if (skPoint >= 1.0f) {
        // The converting head shot adds no step of its own: progress returns to 0 and whatever lay
        // above 1 is dropped.
        Player_Data::_skillPoints = 0.0f;
        ++Player_Data::_skillUpgradePoints;
    } else {
        Player_Data::_skillPoints += _skillPoint;
    }
}

// Shards and skill progress are not touched here, so they carry over from fight to fight.
void ScoringManager::ResetPlayerIngameKillsAndScore() {
    Player_Data::_inLevelHeadshots = 0;
    Player_Data::_inLevelKills = 0;
    Player_Data::_inLevelLMHeadStreak = 0;
    Player_Data::_hitPoints = 100;
    Utility_MasterClass::playerArmor = 0;
    consecutiveHeadshots = 0;
    // Must be cleared along with the streak: a best of 5 left over would keep a new fight's streak
    // of 3 from being recorded.
    inLevelHighestConsecutive = 0;
    endgame = false;
    Utility_MasterClass::spawnEnemies = true;
    Utility_MasterClass::portalZonedIn = false;
    Utility_MasterClass::gameOver = false;
    // The nuke's own start clears this only once its button is granted; a fight that opens
    // before then must not inherit the last fight's nuke.
    Utility_MasterClass::nukeActivated = false;
}

void ScoringManager::ZombieMenuHeadshotScore() { Player_Data::Zollar(Player_Data::Zollar()); }

int ScoringManager::GetRandomNumber(const std::vector<int>& randomNUmbers) {
    return engine::Random::AnyOf(randomNUmbers);
}
