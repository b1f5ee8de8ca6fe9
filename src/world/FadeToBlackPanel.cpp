/*
 * Waits for deadEffectStart, then each frame rewrites the title and counters and darkens the panel
 * until the score may appear.
 */
#include "world/FadeToBlackPanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

void FadeToBlackPanel::Start() {
    if (score) score->SetActive(false);
    if (enableClicking) enableClicking->enabled(false);
}

void FadeToBlackPanel::Update() {
    if (!deadEffectStart) return;
    DisplayScore();
    LerpBlackDieEffect();
}

void FadeToBlackPanel::DisplayScore() {
    if (enableClicking) enableClicking->enabled(true);
    FightCounterLines::Write(title, Title());
    counters.Fill();
}

void FadeToBlackPanel::LerpBlackDieEffect() {
    // Lerp covers a share of what is left and slows as it nears 1, so 0.99 counts as black and is
    // snapped to 1; from clear that takes about 5 s.
    if (tempColor.a < kOpaque) {
        tempColor.a = engine::Mathf::Lerp(tempColor.a, 1.0f, engine::Time::deltaTime() * kFadeRate);
    } else {
        tempColor.a = 1.0f;
        if (score) score->SetActive(true);
    }
    if (damagePannel) damagePannel->color(tempColor);
}
