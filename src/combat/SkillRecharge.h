#pragma once

#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

// The countdown every recharging skill button shares: a wait fixed when the button starts, a
// fill image that shows the elapsed share of it, and a block while it counts (the button not
// interactable, or, without a button, the image taking no presses).
class SkillRecharge {
public:
    float waitTime = 0.0f;
    float onePercent = 0.0f;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Button> button;

    // The wait for the rest of the fight; the image and the button come from the button's object.
    void Fix(float wait, engine::GameObject& owner);
    // One frame: lowers the countdown and shows it, or lifts the block once it has run out.
    // Returns whether the skill is still recharging.
    bool Frame(float& countdown, float frameTime);
    // The skill was used: blocked, and counting the wait (or another span) from now.
    void Begin(float& countdown, float span);
    void Begin(float& countdown) { Begin(countdown, waitTime); }
    void Block(bool blocked);

    // The elapsed share of the wait with the countdown already lowered; a wait of 0 is full.
    static float Fill(float wait, float countdown, float onePercent);
};
