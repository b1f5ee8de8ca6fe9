/*
 * Fix stores the wait and finds the widgets, Begin starts a countdown and Frame runs it down. The
 * caller owns the countdown and passes it by reference, so the same variable must go to both.
 */
#include "combat/SkillRecharge.h"

#include "platform/core/GameObject.h"

void SkillRecharge::Fix(float wait, engine::GameObject& owner) {
    waitTime = wait;
    onePercent = wait / 100.0f;
    image = owner.GetComponentInChildren<engine::Image>(true);
    button = owner.GetComponent<engine::Button>();
}

bool SkillRecharge::Frame(float& countdown, float frameTime) {
    if (countdown > 0.0f) {
        // This may pass below zero; the block is lifted on the following call.
        countdown -= frameTime;
        if (image) image->fillAmount(Fill(waitTime, countdown, onePercent));
        Block(true);
        return true;
    }
    Block(false);
    if (image) image->fillAmount(1.0f);
    return false;
}

void SkillRecharge::Begin(float& countdown, float span) {
    Block(true);
    countdown = span;
}

void SkillRecharge::Block(bool blocked) {
    if (button) {
        button->interactable(!blocked);
    } else if (image) {
        image->raycastTarget(!blocked);
    }
}

// Wait 20, countdown 5, onePercent 0.2: 15 / 0.2 * 0.01 = 0.75. The guard avoids dividing by zero.
float SkillRecharge::Fill(float wait, float countdown, float onePercent) {
    if (onePercent <= 0.0f) return 1.0f;
    return (wait - countdown) / onePercent * 0.01f;
}
