/*
 * Runs the end of a Lazy Mode fight once deadEffectStart is set: each frame refills the title and
 * counters and darkens the panel, and the score is revealed when the fade is done.
 */
#include "world/DisplayScore_LazyMode.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

// Resets Instance only while it still points here, so a newer panel that has taken it over keeps
// it.
void DisplayScore_LazyMode::OnDestroy() {
    if (Instance.get() == this) Instance.Reset();
}

void DisplayScore_LazyMode::Start() {
    if (score) score->SetActive(false);
    if (enableClicking) enableClicking->enabled(false);
}

void DisplayScore_LazyMode::Update() {
    if (!deadEffectStart) return;
    DisplayScore();
    LerpBlackDieEffect();
}

void DisplayScore_LazyMode::DisplayScore() {
    if (enableClicking) enableClicking->enabled(true);
    FightCounterLines::Write(title, kTitle);
    counters.Fill();
}

void DisplayScore_LazyMode::LerpBlackDieEffect() {
    if (tempColor.a < kOpaque) {
        tempColor.a = engine::Mathf::Lerp(tempColor.a, 1.0f, engine::Time::deltaTime() * kFadeRate);
    } else {
        tempColor.a = 1.0f;
        if (score) score->SetActive(true);
    }
    if (damagePannel) damagePannel->color(tempColor);
}
