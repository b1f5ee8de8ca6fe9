/*
 * Turns the head-shot streak into skill points, and points into pairs of skill boxes. Update polls
 * ScoringManager::consecutiveHeadshots; new values fill the bar until EarnPoint adds an entry to
 * achievedLevel. A press of the skill button takes the oldest unspent entry, whose index serves as
 * the tier that picks the pair. Once a pair is refused, noTier_DontDisplay stops the counting,
 * while the button for points already earned is still kept up to date.
 */
#include "combat/InGameSkillsManagment_SP.h"

#include <string>

#include "combat/PlayOneShoot.h"
#include "combat/SkillActivationBoxes.h"
#include "combat/ThePlayerGameObject.h"
#include "data/Player_Data.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/Engine.h"
#include "world/ScoringManager.h"

const engine::MethodTable& InGameSkillsManagment_SP::methods() const {
    static const auto table = engine::MethodTable::Of<InGameSkillsManagment_SP>(
        {{"SkillButtonPress", &InGameSkillsManagment_SP::SkillButtonPress}});
    return table;
}

void InGameSkillsManagment_SP::Start() {
    nextSkillValue = skillProgressBarStartValue;
    if (skillProgressBar) {
        skillProgressBar->maxValue(static_cast<float>(skillProgressBarStartValue));
        skillProgressBar->value(0.0f);
    }
    currentHeadshotNumber = 0;
    player = engine::GameObject::FindWithTag(ThePlayerGameObject::kTag);
}

void InGameSkillsManagment_SP::Update() {
    ShowPointButton();
    if (noTier_DontDisplay) return;
    CountStreak();
}

void InGameSkillsManagment_SP::ShowPointButton() {
    if (!buttonUpgrade) return;
    if (skillPointsAmount <= 0) {
        buttonUpgrade->SetActive(false);
        return;
    }
    buttonUpgrade->SetActive(true);
    if (buttonUpgradeText) buttonUpgradeText->text("+" + std::to_string(skillPointsAmount));
}

// Each frame in which the streak shows a new value above 0 is one step, however far it rose.
void InGameSkillsManagment_SP::CountStreak() {
    const int streak = ScoringManager::consecutiveHeadshots;
    if (streak > 0 && streak != controllHeadShotNumber) {
        controllHeadShotNumber = streak;
        const float filled = skillProgressBar ? skillProgressBar->value() : 0.0f;
        // The step that finds the bar full earns the point. With a start value of 2, steps one and
        // two set the bar to 1 and 2, step three earns and empties it, and the next point takes
        // four. With no slider, filled reads 0, so a positive nextSkillValue is never reached.
        if (filled < static_cast<float>(nextSkillValue)) {
            if (skillProgressBar) skillProgressBar->value(filled + 1.0f);
            return;
        }
        EarnPoint();
    } else if (streak == 0 && controllHeadShotNumber != 0) {
        controllHeadShotNumber = 0;
    }
}

void InGameSkillsManagment_SP::EarnPoint() {
    ++skillPointsAmount;
    ++achievedLevelIterator;
    // The iterator starts at -1, so the first point lands at index 0.
    if (achievedLevelIterator >= static_cast<int>(achievedLevel.size()))
        achievedLevel.resize(static_cast<std::size_t>(achievedLevelIterator) + 1, -1);
    achievedLevel[static_cast<std::size_t>(achievedLevelIterator)] = 1;
    ++nextSkillValue;
    if (skillProgressBar) {
        skillProgressBar->value(0.0f);
        skillProgressBar->maxValue(static_cast<float>(nextSkillValue));
    }
}

// Call it only with a point in hand: the count drops unchecked.
void InGameSkillsManagment_SP::SkillButtonPress() {
    --skillPointsAmount;
    DisplayTheSkillOptions(NextSkillDisplayLevel());
    if (playSound) playSound->PlayOneShootClip(soundClip_1);
}

// Finding a tier also spends it: {0, 1, 1} gives 1 and becomes {0, 0, 1}. With nothing unspent the
// answer is 0.
int InGameSkillsManagment_SP::NextSkillDisplayLevel() {
    for (std::size_t i = 0; i < achievedLevel.size(); ++i) {
        if (achievedLevel[i] != 1) continue;
        achievedLevel[i] = 0;
        return static_cast<int>(i);
    }
    return 0;
}

void InGameSkillsManagment_SP::DisplayTheSkillOptions(int tier) {
    const std::array<int, 2> children = TierCalculator(tier);
    // The player's tier must reach the pair's first number: tier 3 stands for 6 and 7 and needs 6.
    // Tier 5 gives 10 and 11 and can still pass; tier 6 gives 12, beyond kLastStepChild.
    if (Player_Data::Tier() < children[0] || children[0] > kLastStepChild || Utility_MasterClass::gameOver) {
        noTier_DontDisplay = true;
        return;
    }
    const engine::Vector3 at = (player ? player->transform().position() : engine::Vector3::zero()) + kPairAhead;
    engine::GameObject* pair = engine::Instantiate(skillBoxes, at, engine::Quaternion::identity());
    auto* boxes = pair != nullptr ? pair->GetComponent<SkillActivationBoxes>() : nullptr;
    if (boxes == nullptr) return;
    boxes->firstSkill = children[0];
    boxes->secondSkill = children[1];
}

std::array<int, 2> InGameSkillsManagment_SP::TierCalculator(int tierNumber) {
    return {2 * tierNumber, 2 * tierNumber + 1};
}
