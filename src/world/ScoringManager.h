#pragma once

#include <vector>

#include "world/ZombieType.h"

// What a kill is worth and its payment into the player record, the head-shot streak and the end
// flag; lives for the whole run of the game.
class ScoringManager {
private:
    struct State {
        int SCORE = 0;
        int zombieHeadshotScore = 15;
        int zombieBodyKillScore = 5;
        int ballerBodyKillScore = 25;
        int ballerHeadshotScore = 20;
        int shooterBodyKillScore = 10;
        int shooterHeadshotScore = 25;
        int speederBodyKillScore = 3;
        int speederHeadshotScore = 50;
        float _skillPoint = 0.1f;
        int timesToDisplayAnimation = 0;
        int consecutiveHeadshots = 0;
        int inLevelHighestConsecutive = 0;
        bool endgame = false;
    };
    static State state;

public:
    static inline auto& SCORE = state.SCORE;
    static inline auto& zombieHeadshotScore = state.zombieHeadshotScore;
    static inline auto& zombieBodyKillScore = state.zombieBodyKillScore;
    static inline auto& ballerBodyKillScore = state.ballerBodyKillScore;
    static inline auto& ballerHeadshotScore = state.ballerHeadshotScore;
    static inline auto& shooterBodyKillScore = state.shooterBodyKillScore;
    static inline auto& shooterHeadshotScore = state.shooterHeadshotScore;
    static inline auto& speederBodyKillScore = state.speederBodyKillScore;
    static inline auto& speederHeadshotScore = state.speederHeadshotScore;
    static inline auto& _skillPoint = state._skillPoint;
    // Kills counted by a death and not yet paid by a reward pop-up.
    static inline auto& timesToDisplayAnimation = state.timesToDisplayAnimation;
    static inline auto& consecutiveHeadshots = state.consecutiveHeadshots;
    static inline auto& inLevelHighestConsecutive = state.inLevelHighestConsecutive;
    static inline auto& endgame = state.endgame;

    // Pays one kill (0 body, anything else head) of that kind and counts it.
    static void DetermineScore(int body0head1, ZombieType zt);
    // Body-kill payment.
    static void AddScoreToPlayer(int score);
    // Head-shot payment: the score times the streak, the fight's best streak, skill progress.
    static void AddScoreToPlayer(int score, float skPoint);

    // The start-of-fight reset: the fight's counters, full health, no armour, spawning on.
    static void ResetPlayerIngameKillsAndScore();

    static void ZombieMenuBodyKillScore() {}
    static void ZombieMenuHeadshotScore();
    // One element at a random index; 0 for an empty list.
    static int GetRandomNumber(const std::vector<int>& randomNUmbers);

    // Back to the values of a fresh process, for test fixtures; the game never calls it.
    static void ResetStaticState() { state = State(); }

private:
    static bool IsScoredKind(ZombieType zt);
    static int HeadshotScoreOf(ZombieType zt);
    static int BodyKillScoreOf(ZombieType zt);
    static void DamagePortalInMission(int damage);
};

inline ScoringManager::State ScoringManager::state;
