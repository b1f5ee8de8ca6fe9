#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"

// The HUD crosshair shows exactly while the player does not aim down the scope.
class ReticleControl : public engine::Behaviour {
public:
    engine::Handle<engine::Image> reticle;

    void Update() override;
};
