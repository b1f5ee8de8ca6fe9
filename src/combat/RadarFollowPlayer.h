#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"

// Keeps the radar rig (this object's parent) over the player, turned as the player is turned.
class RadarFollowPlayer : public engine::Behaviour {
public:
    // The player's position this frame.
    engine::Vector3 cameraOnTopOfThePlayer;

    void Update() override;
};
