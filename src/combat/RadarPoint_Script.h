#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"

// One radar blip: follows its zombie's hips at the blip layer's height and goes with the zombie.
class RadarPoint_Script : public engine::Behaviour {
public:
    // Blips fly at this height, where only the radar camera looks.
    static constexpr float kBlipHeight = 50.0f;

    engine::Handle<engine::GameObject> targetToFollow;
    // The last x and z read.
    engine::Vector2 temp;
    bool createdTaret = false;  // not used

    void Update() override;
    // The zombie root to follow; anything without a zombie manager removes the blip at once.
    void MakeRadarPointTarget(engine::GameObject* target);
};
