/*
 * Drives the closing of a board with two animation states and one bool. Clearing the bool starts
 * the shrinking clip, whose event is looked up by name in the method table and calls FoldAway to
 * deactivate the whole object.
 */
#include "scenes/ConfirmationBoardFold.h"

#include <memory>

#include "menu/ResetSkills_ShowConfirmation.h"
#include "platform/core/GameObject.h"

const engine::MethodTable& ConfirmationBoardFold::methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<ConfirmationBoardFold>({{kFoldedEvent, &ConfirmationBoardFold::FoldAway}});
    return table;
}

void ConfirmationBoardFold::FoldAway() { gameObject().SetActive(false); }

engine::AnimatorControllerPtr ConfirmationBoardFold::Controller() {
    using Track = engine::TransformTrack;
    auto open = std::make_shared<engine::AnimationClip>();
    open->name = "BoardOpen";
    open->loop = true;
    open->tracks = {Track{kFacePath, Track::Property::LocalScale, {{0.0f, {1, 1, 1}}}}};
    auto fold = std::make_shared<engine::AnimationClip>();
    fold->name = "BoardFolding";
    fold->length = kFoldSeconds;
    // Only the face shrinks, and it stops at 0.05 rather than zero. The event comes at 0.25 x 0.9
    // = 0.225 seconds, just before the last key.
    fold->tracks = {Track{kFacePath, Track::Property::LocalScale, {{0.0f, {1, 1, 1}}, {kFoldSeconds, {0.05f, 0.05f, 1}}}}};
    // Inside the clip, so the end of the pass cannot skip it.
    fold->events = {{kFoldSeconds * 0.9f, kFoldedEvent}};

    const char* grow = ResetSkills_ShowConfirmation::kGrowParameter;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddBool(grow);
    controller->AddState(open->name, open);
    controller->AddState(fold->name, fold);
    controller->AddTransition(open->name, fold->name).WhenNot(grow);
    // Setting the bool again before the event fires turns the board back to open.
    controller->AddTransition(fold->name, open->name).When(grow);
    return controller;
}
