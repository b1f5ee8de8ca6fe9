/*
 * Keeps a portal core's hit points and turns their end into a victory. Start sets them from the
 * player's tier, DamagePortal takes them down, and Update notices when they reach 0 and runs
 * ApplyVictory. That pays the rewards, sweeps the zombies and schedules EndTheMission, which in
 * turn schedules the music. The critical and game-over states live in static flags of
 * Utility_MasterClass, and InMission hands callers the live instance or null.
 */
#include "world/PortalStats.h"

#include <cmath>

#include "combat/DisplayPlayerHealth.h"
#include "combat/PlayOneShoot.h"
#include "data/Player_Data.h"
#include "data/Scene_Manager.h"
#include "data/SceneNames.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "world/DisplayScore_SinglePlayer.h"
#include "world/ScoringManager.h"
#include "world/ZombieSweep.h"
#include "world/Zombie_Manager_Script.h"

const engine::MethodTable& PortalStats::methods() const {
    // Invoke names these methods by string further down, so each entry must match the name given
    // there.
    static const auto table = engine::MethodTable::Of<PortalStats>({
        {"EndTheMission", &PortalStats::EndTheMission},
        {"PlayBackgroundMusic", &PortalStats::PlayBackgroundMusic},
    });
    return table;
}

void PortalStats::OnDestroy() {
    // Compared first, so a core destroyed after a newer one registered in Awake does not wipe the
    // newer handle.
    if (Instance.get() == this) Instance.Reset();
}

// The product would give tier 0 no hit points at all, so it has its own figure: 200 at tier 0,
// 1000 at tier 1, 3000 at tier 3.
int PortalStats::MaxHitPointsAt(int tier) { return tier == 0 ? kTierZeroHitPoints : tier * kHitPointsPerTier; }

std::string PortalStats::Warning(float hitPoints, int streak) {
    const float headShot = static_cast<float>(streak * kHeadShotScore);
    // Two cases share this text: fewer hit points than 15 times the streak, or a value between 5
    // and 15. At streak 3 the limit is 45, so 40 warns; at streak 0 the limit is 0, and 12 warns
    // through the second case.
    if (hitPoints < headShot || (hitPoints > kKillWarning && hitPoints < kHeadShotScore)) return kHeadshotWarning;
    // From a streak of 1 the test above already catches values this low: 4 points give this text
    // at streak 0 but the head-shot text at streak 1.
    if (hitPoints <= kKillWarning) return kKillWarningText;
    return {};
}

void PortalStats::Start() {
    Utility_MasterClass::critical = false;
    hardCore = Scene_Manager::activeSceneName == SceneNames::kHardCore;
    // Only a mission counts as one; HardCore and Lazy Mode carry a core just to clear the warning.
    if (Scene_Manager::activeSceneName == SceneNames::kSinglePlayer) Player_Data::Mission(Player_Data::Mission() + 1);
    maxHitPoints = static_cast<float>(MaxHitPointsAt(Player_Data::Tier()));
    hitPoints = maxHitPoints;
    if (portalHealth) {
        portalHealth->maxValue(maxHitPoints);
        portalHealth->value(hitPoints);
    }
    const float headShot = static_cast<float>(ScoringManager::consecutiveHeadshots * kHeadShotScore);
    // A long streak can make a fresh core critical: 14 head shots in a row come to 210, above the
    // 200 of tier 0.
    if (hitPoints < headShot || hitPoints < kHeadShotScore) {
        if (portalHealthText) portalHealthText->text(kStartWarning);
        Utility_MasterClass::critical = true;
    } else {
        ShowHitPoints();
    }
    if (hardCore) {
        if (portalHealthText) portalHealthText->gameObject().SetActive(false);
        if (portalHealth) portalHealth->gameObject().SetActive(false);
    }
}

void PortalStats::Update() {
    // Hit points stay at or below 0 on later frames, so the latch is what keeps the rewards from
    // being paid again.
    if (hitPoints <= 0.0f && !exploded) {
        exploded = true;
        Utility_MasterClass::gameOver = true;
        Utility_MasterClass::spawnEnemies = false;
        if (explosion) explosion->SetActive(true);
        ApplyVictory();
        SetTip(kVictoryTip);
    }
    if (Utility_MasterClass::gameOver) {
        // Blanked every frame, as a late DamagePortal still writes the number through
        // ShowHitPoints.
        if (portalHealthText) portalHealthText->text("");
        return;
    }
    const std::string warning = Warning(hitPoints, ScoringManager::consecutiveHeadshots);
    if (warning.empty()) {
        ShowHitPoints();
        return;
    }
    if (portalHealthText) portalHealthText->text(warning);
    // Update only raises this flag; within this class, Start is what clears it.
    Utility_MasterClass::critical = true;
}

void PortalStats::DamagePortal(int damage) {
    // The scene name is tested too, because hardCore stays false until Start has run.
    if (hardCore || Scene_Manager::activeSceneName == SceneNames::kHardCore) return;
    // At tier 10 a critical core refuses damage unless nukeActivated is set, and a refused hit
    // leaves damageTaken alone as well.
    if (Player_Data::Tier() == kNukeOnlyTier && Utility_MasterClass::critical && !Utility_MasterClass::nukeActivated)
        return;
    hitPoints -= static_cast<float>(damage);
    damageTaken += damage;
    coreDamageEffectTime = engine::Time::time() + 1.0f;
    ShowHitPoints();
}

float PortalStats::GetDestroyedPercentage() const {
    if (maxHitPoints <= 0.0f) return 0.0f;
    // With 250 of 1000 left this is 750 / 10 = 75. Hit points below 0 carry it past 100: at -50 it
    // gives 105.
    return (maxHitPoints - hitPoints) / (maxHitPoints / 100.0f);
}

void PortalStats::ShowHitPoints() {
    if (portalHealth) portalHealth->value(hitPoints);
    if (portalHealthText) portalHealthText->text(std::to_string(static_cast<int>(hitPoints)));
}

void PortalStats::ApplyVictory() {
    // Read once before the tier is raised, so the rewards go by the tier just beaten: tier 0 pays
    // 500 + 200 = 700 shards and one core.
    const int tier = Player_Data::Tier();
    if (tier == 0) Player_Data::Shards(Player_Data::Shards() + kTierZeroBonusShards);
    if (tier <= kLastTierWithCore) Player_Data::PowerCores(1);
    Player_Data::Tier(tier + 1);
    Player_Data::Shards(Player_Data::Shards() + MaxHitPointsAt(tier));
    if (portalCOreItself) portalCOreItself->SetActive(false);
    if (portalHealth) portalHealth->gameObject().SetActive(false);
    SweepLiveZombies();
    Invoke("EndTheMission", kEndDelay);
}

void PortalStats::SweepLiveZombies() {
    ZombieSweep::StrikeStanding([](Zombie_Manager_Script& zombie) { zombie.ReduceHealth(kSweepDamage); });
}

void PortalStats::EndTheMission() {
    if (plyOneShot) plyOneShot->PlayOneShootClip();
    if (DisplayPlayerHealth::Instance) DisplayPlayerHealth::Instance->OnDieEffect();
    if (DisplayScore_SinglePlayer::Instance)
        DisplayScore_SinglePlayer::Instance->DisplayScore(true);
    else
        engine::Log::Warning("The mission has no end panel to show the victory on");
    Invoke("PlayBackgroundMusic", kMusicDelay);
}

void PortalStats::PlayBackgroundMusic() {
    if (plyOneShot) plyOneShot->Additional_0_PlayOneShootClip();
}

void PortalStats::SetTip(const std::string& text) { Utility_MasterClass::SetInfoText(text); }

PortalStats* PortalStats::InMission() {
    if (Instance) {
        // Finding a core rearms the warning, so repeated calls without one log a single line until
        // a core has been found again.
        missingWarned = false;
        return Instance.get();
    }
    if (!missingWarned) engine::Log::Warning("This mission has no portal core; kills do not damage it");
    missingWarned = true;
    return nullptr;
}
