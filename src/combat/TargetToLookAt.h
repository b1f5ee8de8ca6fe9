#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"

// The double barrel's pellet aim points: a spread of points in this object's plane, which sits
// the record's range ahead of the weapon. Each shot scatters them anew.
class TargetToLookAt : public engine::Behaviour {
public:
    // The template of one aim point.
    engine::Prefab target;
    // One aim point per pellet, made when the component starts.
    std::vector<engine::Handle<engine::Transform>> targets;

    void Start() override;
    // Places every aim point anew, within the square the record's recoil gives.
    void RandomizeTargets();
    // The world position of pellet i's aim point: pellets beyond the points take the last one;
    // with no point at all, straight ahead at the range.
    engine::Vector3 AimPoint(int pellet) const;

private:
    engine::Transform* MakeAimPoint();
};
