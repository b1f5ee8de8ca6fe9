/*
 * Runs a hold-and-release button that places an item. Start creates one preview, which is reused
 * for each placing; a press sets a flag, and while it is set Update moves the preview. The release
 * takes over the preview's pose for the new item and calls Placed, which starts the recharge that
 * Update advances through countdown.
 */
#include "combat/PropPlacer.h"

#include "combat/ThePlayerGameObject.h"
#include "platform/core/Engine.h"

void PropPlacer::Start() {
    recharge.Fix(WaitTime(), gameObject());
    const engine::Quaternion facing =
        ThePlayerGameObject::Instance ? ThePlayerGameObject::Instance->GetRotation() : engine::Quaternion::identity();
    bp = engine::Instantiate(previewTemplate, hidingPlace_, facing);
}

void PropPlacer::Update() {
    recharge.Frame(countdown, engine::Time::deltaTime());
    if (buttonPressed) FollowPlacerPoint();
}

void PropPlacer::OnPointerDown(const engine::PointerEventData&) {
    buttonPressed = true;
    followedSincePress_ = false;
}

void PropPlacer::OnPointerUp(const engine::PointerEventData&) {
    // A release with no press pending places nothing and starts no recharge.
    if (!buttonPressed) return;
    buttonPressed = false;
    if (!followedSincePress_) FollowPlacerPoint();
    engine::Vector3 at = hidingPlace_;
    engine::Quaternion turned = engine::Quaternion::identity();
    if (bp) {
        // The pose is read before the preview goes back, or the item would get the hiding place as
        // its position.
        at = bp->transform().position();
        turned = bp->transform().rotation();
        bp->transform().position(hidingPlace_);
    }
    engine::Instantiate(itemTemplate, at, turned);
    Placed();
}

void PropPlacer::Placed() { recharge.Begin(countdown); }

void PropPlacer::FollowPlacerPoint() {
    ThePlayerGameObject* avatar = ThePlayerGameObject::Instance.get();
    engine::Transform* point = avatar != nullptr ? avatar->PlacerPosition() : nullptr;
    if (point == nullptr || !bp) {
        noPlacerPoint_.Say("The " + gameObject().name() + " button finds no avatar placer point or no preview");
        return;
    }
    const engine::Vector3 p = point->position();
    // The point's own height is dropped: a point at (4, 1.5, 7) puts the preview at (4, 0, 7).
    bp->transform().position({p.x, 0.0f, p.z});
    bp->transform().rotation(point->rotation());
    followedSincePress_ = true;
}
