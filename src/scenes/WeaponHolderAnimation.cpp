/*
 * Builds a two-state animator: a looping idle and a timed change that carries events. The flag and
 * the change state take their names from WeaponChange_Script, so the two stay in step.
 */
#include "scenes/WeaponHolderAnimation.h"

#include <memory>

#include "combat/WeaponChange_Script.h"

engine::AnimatorControllerPtr WeaponHolderAnimation::Controller() {
    auto idle = std::make_shared<engine::AnimationClip>();
    idle->name = "WeaponHolderIdle";
    idle->loop = true;
    auto change = std::make_shared<engine::AnimationClip>();
    change->name = WeaponChange_Script::kChangeState;
    change->length = kChangeSeconds;
    // Both events fall inside the clip, so the end of a pass cannot skip the last one.
    change->events = {{kSwapAt, "WeaponActivateDeactivate"}, {kStopAt, "StopAnimation"}};

    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddBool(WeaponChange_Script::kChangeFlag);
    controller->AddState(idle->name, idle);
    controller->AddState(change->name, change);
    // Needs both the flag cleared and the pass finished (0.6 s at speed 1), by which time
    // StopAnimation at 0.58 has come. No transition leads into the change, so it has to be played
    // by name.
    controller->AddTransition(change->name, idle->name).WhenNot(WeaponChange_Script::kChangeFlag).AtExitTime(1.0f);
    return controller;
}
