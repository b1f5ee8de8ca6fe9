#pragma once

#include <array>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class PlayOneShoot;

// The fight's skill points: each new step of the head-shot streak fills the bar, a full bar
// earns a point, and spending one puts a pair of skill boxes before the player. The pairs come
// in the skill tree's order; the player's tier says how far along it the player may go.
class InGameSkillsManagment_SP : public engine::Behaviour {
public:
    static constexpr int kLastStepChild = 10;
    // The pair stands this far along the world's +z from the player.
    static constexpr engine::Vector3 kPairAhead{0.0f, 0.0f, 2.0f};

    engine::Handle<engine::Slider> skillProgressBar;
    int skillProgressBarStartValue = 2;
    int nextSkillValue = 0;
    int controllHeadShotNumber = 0;
    int currentHeadshotNumber = 0;
    int skillPointsAmount = 0;
    // One entry per earned point, oldest first: 1 unspent, 0 spent. It grows with the points, so a
    // long fight with points saved up never writes past its end.
    std::vector<int> achievedLevel;
    int achievedLevelIterator = -1;
    engine::Prefab skillBoxes;
    engine::Handle<engine::GameObject> buttonUpgrade;
    engine::Handle<engine::Text> buttonUpgradeText;
    engine::Handle<PlayOneShoot> playSound;
    engine::AudioClipPtr soundClip_1;
    bool noTier_DontDisplay = false;
    engine::Handle<engine::GameObject> player;

    void Start() override;
    void Update() override;
    void SkillButtonPress();
    int NextSkillDisplayLevel();
    void DisplayTheSkillOptions(int tier);
    static std::array<int, 2> TierCalculator(int tierNumber);

    const engine::MethodTable& methods() const override;

private:
    void ShowPointButton();
    void CountStreak();
    void EarnPoint();
};
