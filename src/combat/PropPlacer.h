#pragma once

#include "combat/OnceWarning.h"
#include "combat/SkillRecharge.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"
#include "platform/math/Vector3.h"

// What the barricade, watch tower and turret buttons share: hold the button to see a preview
// at the avatar's placer point, let go to put the real item where the preview stood, then
// recharge. The preview waits under the floor between uses.
class PropPlacer : public engine::Behaviour {
public:
    engine::Prefab previewTemplate;
    engine::Prefab itemTemplate;
    engine::Handle<engine::GameObject> bp;
    bool buttonPressed = false;
    float countdown = 0.0f;
    SkillRecharge recharge;

    void Start() override;
    void Update() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    engine::Vector3 hidingPlace() const { return hidingPlace_; }

protected:
    PropPlacer(engine::Vector3 hidingPlace) : hidingPlace_(hidingPlace) {}
    virtual float WaitTime() const = 0;
    // The item is down: the recharge starts (and a placer may add its own touch).
    virtual void Placed();

private:
    // The preview at the placer point, on the floor, turned as the point is.
    void FollowPlacerPoint();

    engine::Vector3 hidingPlace_;
    // Whether a frame has put the preview at the placer point since the press; a press and a
    // release inside one frame would otherwise place the item where the preview hides.
    bool followedSincePress_ = false;
    OnceWarning noPlacerPoint_;
};
