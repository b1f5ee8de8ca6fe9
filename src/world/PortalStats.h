#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class PlayOneShoot;

// The mission's portal core: kills and long shots wear its hit points down, and at 0 the mission
// is won once (spawning stops, the zombies fall, the record is paid, the victory panel follows).
// One per play scene; in HardCore it only hides itself and clears the warning state.
class PortalStats : public engine::Behaviour {
public:
    static constexpr int kHitPointsPerTier = 1000;
    static constexpr int kTierZeroHitPoints = 200;
    static constexpr int kTierZeroBonusShards = 500;
    static constexpr int kLastTierWithCore = 10;
    static constexpr int kNukeOnlyTier = 10;
    static constexpr int kHeadShotScore = 15;
    static constexpr int kKillWarning = 5;
    static constexpr int kSweepDamage = 1000;
    static constexpr float kEndDelay = 5.0f;
    static constexpr float kMusicDelay = 1.0f;
    static constexpr const char* kVictoryTip = "Portal Core Destroyed!!! VICTORY!!!";
    static constexpr const char* kHeadshotWarning = "Critical Headshot";
    static constexpr const char* kKillWarningText = "Critical Kill";
    static constexpr const char* kStartWarning = "Critical Damage";

    static inline engine::Handle<PortalStats> Instance;

    // Only mirrors the hit points, which live here: the widget clamps at 0, the core goes below.
    engine::Handle<engine::Slider> portalHealth;
    engine::Handle<engine::Text> portalHealthText;
    engine::Handle<engine::GameObject> portalCOreItself;
    engine::Handle<engine::GameObject> explosion;
    // Main clip: the victory sound; extra clip 0: the music after it.
    engine::Handle<PlayOneShoot> plyOneShot;
    bool exploded = false;
    float coreDamageEffectTime = 0.0f;  // not read
    // Damage applied so far, refusals excluded.
    int damageTaken = 0;

    const engine::MethodTable& methods() const override;
    void Awake() override { Instance = this; }
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    void DamagePortal(int damage);
    float GetDestroyedPercentage() const;
    int GetHealth() const { return static_cast<int>(hitPoints); }
    int GetMaxHealth() const { return static_cast<int>(maxHitPoints); }

    void EndTheMission();
    void PlayBackgroundMusic();

    // The core of a fight at that tier starts with this many hit points.
    static int MaxHitPointsAt(int tier);
    // The warning for hit points left at a head-shot streak, or empty while the core is safe.
    static std::string Warning(float hitPoints, int streak);

    // The portal core of a mission when the scene has one; warns once per missing core otherwise.
    static PortalStats* InMission();

    static void ResetStaticState() {
        Instance.Reset();
        missingWarned = false;
    }

private:
    float hitPoints = static_cast<float>(kHitPointsPerTier);
    float maxHitPoints = static_cast<float>(kHitPointsPerTier);
    bool hardCore = false;

    void ShowHitPoints();
    void ApplyVictory();
    static void SweepLiveZombies();
    static void SetTip(const std::string& text);

    static inline bool missingWarned = false;
};
