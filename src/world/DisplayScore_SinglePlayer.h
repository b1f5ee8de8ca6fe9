#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"
#include "world/FightCounterLines.h"

// The end panel of missions and HardCore, on the damage panel's object: the title, the core line,
// the wave and the fight's counters. The death fade shows it; a victory fills it 5 s after the core.
class DisplayScore_SinglePlayer : public engine::Behaviour {
public:
    static constexpr const char* kHardCoreTitle = "You fought well!!!";
    static constexpr const char* kUltimateTitle = "Congratulations Warrior!!! You have achieved the ultimate Victory!!! ";
    static constexpr const char* kUltimateCore = "HardCore mode UNLOCKED";
    static constexpr const char* kDefeatTitle = "Defeat!!!";
    static constexpr const char* kDefeatCore = "Didn't get the core.";
    static constexpr int kUltimateTier = 11;
    static constexpr int kLastTierWithCore = 10;

    static inline engine::Handle<DisplayScore_SinglePlayer> Instance;

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> core;
    engine::Handle<engine::Text> wave;
    FightCounterLines counters;
    // The panel's visible part; hidden when the panel starts, shown by the death fade.
    engine::Handle<engine::GameObject> score;
    // The canvas's receiver that lets the panel's buttons be clicked; off until the panel is filled.
    engine::Handle<engine::Behaviour> enableClicking;
    // What the fight's spawner reports: the mission's wave and HardCore's survival time, read from
    // the scene's spawner when the panel fills; without one they stay as they are.
    int waveNumber = 0;
    std::string survivalTime;
    int timesShown = 0;
    bool shownAsVictory = false;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void DisplayScore(bool victoryOrNot);

    // The two top lines of the panel.
    struct Heading {
        std::string title;
        std::string core;
    };
    // Raises the record's best HardCore survival to these seconds when they are longer; true if raised.
    static bool KeepBestSurvival(int seconds);

    static Heading HeadingFor(bool victory, bool hardCore, int tier, int coresToSpend, const std::string& survival);

    static void ResetStaticState() { Instance.Reset(); }

private:
    void ReadMissionSpawner();
    void ReadHardCoreSpawner();
    bool warnedNoSpawner_ = false;
};
