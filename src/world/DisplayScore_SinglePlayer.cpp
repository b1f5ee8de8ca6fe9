/*
 * Fills the end panel of a mission or HardCore fight. DisplayScore first reads the active mode's
 * spawner, then HeadingFor picks the two top lines from what was read and from the player's
 * record, and the counters come last. In HardCore the same pass also saves a longer survival to
 * the record. The code here hides the score object at the start and does not switch it on itself.
 */
#include "world/DisplayScore_SinglePlayer.h"

#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "data/Scene_Manager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "world/ZombieSpawner_HC.h"
#include "world/ZombieSpawner_SP.h"

void DisplayScore_SinglePlayer::Awake() { Instance = this; }

void DisplayScore_SinglePlayer::OnDestroy() {
    if (Instance.get() == this) Instance.Reset();
}

void DisplayScore_SinglePlayer::Start() {
    if (score) score->SetActive(false);
    if (enableClicking) enableClicking->enabled(false);
}

// The cases run in order, so HardCore wins over victory and tier. A mission victory at tier 4 with
// 2 cores gives "Tier 4 Unlocked" and "2", tier 11 gives the ultimate lines, and a tier above 11
// shows " / " in place of the cores.
DisplayScore_SinglePlayer::Heading DisplayScore_SinglePlayer::HeadingFor(bool victory, bool hardCore, int tier,
                                                                          int coresToSpend,
                                                                          const std::string& survival) {
    if (hardCore) return {kHardCoreTitle, survival};
    if (!victory) return {kDefeatTitle, kDefeatCore};
    if (tier == kUltimateTier) return {kUltimateTitle, kUltimateCore};
    const std::string cores = tier <= kLastTierWithCore ? std::to_string(coresToSpend) : " / ";
    return {"Tier " + std::to_string(tier) + " Unlocked", cores};
}

void DisplayScore_SinglePlayer::DisplayScore(bool victoryOrNot) {
    ++timesShown;
    shownAsVictory = victoryOrNot;
    if (enableClicking) enableClicking->enabled(true);
    const bool hardCore = Scene_Manager::activeSceneName == SceneNames::kHardCore;
    // The spawner is read before the heading is built, because HeadingFor takes survivalTime as
    // its HardCore core line.
    if (hardCore)
        ReadHardCoreSpawner();
    else
        ReadMissionSpawner();
    const Heading heading =
        HeadingFor(victoryOrNot, hardCore, Player_Data::Tier(), Player_Data::PowerCores_ToSpend(), survivalTime);
    FightCounterLines::Write(title, heading.title);
    FightCounterLines::Write(core, heading.core);
    // HardCore keeps the wave line the scene gave it.
    if (!hardCore) FightCounterLines::Write(wave, std::to_string(waveNumber));
    counters.Fill();
}

// An equal time is not a new best: 90 s against a record of 90 returns false and writes nothing.
bool DisplayScore_SinglePlayer::KeepBestSurvival(int seconds) {
    if (seconds <= Player_Data::HCBestSurvivalTime()) return false;
    Player_Data::HCBestSurvivalTime(seconds);
    return true;
}

void DisplayScore_SinglePlayer::ReadMissionSpawner() {
    if (auto* spawner = engine::FindObjectOfType<ZombieSpawner_SP>(true)) {
        waveNumber = spawner->GetWaveNumber();
    } else if (!warnedNoSpawner_) {
        warnedNoSpawner_ = true;
        engine::Log::Warning("The end panel finds no mission spawner to read the wave from");
    }
}

void DisplayScore_SinglePlayer::ReadHardCoreSpawner() {
    if (ZombieSpawner_HC* spawner = ZombieSpawner_HC::Instance.get()) {
        survivalTime = ZombieSpawner_HC::survivalTime;
        // HardCore ends only by death, and this panel is what the death fills.
        KeepBestSurvival(spawner->SurvivedSeconds());
    } else if (!warnedNoSpawner_) {
        // One flag serves both readers, so a panel filled many times logs a single warning.
        warnedNoSpawner_ = true;
        engine::Log::Warning("The end panel finds no HardCore spawner to read the survival time from");
    }
}
