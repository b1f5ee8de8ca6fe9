/*
 * Builds a two-state controller in which setting the display flag starts the pop and clearing it
 * leads back to the looping hidden clip.
 */
#include "scenes/RewardPopUpAnimation.h"

#include <memory>

#include "world/RewardSystem.h"

engine::AnimatorControllerPtr RewardPopUpAnimation::Controller() {
    auto hidden = std::make_shared<engine::AnimationClip>();
    hidden->name = "RewardHidden";
    hidden->loop = true;
    auto pop = std::make_shared<engine::AnimationClip>();
    pop->name = "RewardPopUp";
    pop->length = kPopSeconds;
    // Inside the clip, so the end of the pass cannot skip it.
    pop->events = {{kEndEventAt, "DisableRewardSystem"}};

    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddBool(RewardSystem::kDisplayParameter);
    controller->AddState(hidden->name, hidden);
    controller->AddState(pop->name, pop);
    controller->AddTransition(hidden->name, pop->name).When(RewardSystem::kDisplayParameter);
    // Needs both the flag cleared and a full pass, so a flag cleared by the event at 0.75 s still
    // lets the 0.8 s clip finish.
    controller->AddTransition(pop->name, hidden->name).WhenNot(RewardSystem::kDisplayParameter).AtExitTime(1.0f);
    return controller;
}
