#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Slider.h"

class Zombie_Manager_Script;

// The mission's frontline base: the zombies standing in it drain it, a bomber reaching it bursts
// against it, a player who walks out of it is struck harder every 5 s, and when it falls the
// player takes a killing blow.
class EndGameSinglePlayer : public engine::Behaviour {
public:
    static constexpr int kTierZeroHitPoints = 10;
    static constexpr int kHitPointsPerTier = 100;
    static constexpr int kDrain = 5;
    static constexpr float kDrainEvery = 1.0f;
    static constexpr float kFirstDrainAfter = 0.4f;
    static constexpr int kBomberBlow = 80;
    static constexpr int kFallBlow = 1000;
    static constexpr int kBlowGrowth = 2;
    static constexpr float kBlowEvery = 5.0f;
    static constexpr const char* kBackToBase = "Get back to the frontline!!!!";

    // Class-wide so the in-fight supply box can mend the base; the next base sets them again.
    static inline int baseHitPOints = 0;
    static inline int baseHitPOintsMAX = 0;

    engine::Handle<engine::Slider> baseHealthSlider;
    std::vector<engine::Handle<Zombie_Manager_Script>> zombiesInFrontline;
    float checkDelay = 0.0f;
    bool playerLeftTheZone = false;
    float nextPlayerDamage = 0.0f;
    int outOfZoneDamage = 5;
    bool baseDestroyed = false;
    // Seconds until the rescue arrives; the landing zone reads it.
    float timer = 0.0f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static int HitPointsAt(int tier) { return tier == 0 ? kTierZeroHitPoints : tier * kHitPointsPerTier; }
    // What the menu's repair board charges for: the hit points lost, counted from 0 at worst.
    static int RepairDifference(int start, int end) { return start - (end < 0 ? 0 : end); }

    static void ResetStaticState() {
        baseHitPOints = 0;
        baseHitPOintsMAX = 0;
    }

private:
    bool warningShown = false;

    bool Holds(const Zombie_Manager_Script* zombie) const;
    void DrainFromStandingZombies();
    void UpdateTipLine();
    void StrikeAbsentPlayer();
    void ShowHitPoints();
};
