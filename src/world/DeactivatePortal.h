#pragma once

#include "platform/core/Behaviour.h"

// The portal's zone: the player's detector entering it marks the portal reached.
class DeactivatePortal : public engine::Behaviour {
public:
    static constexpr const char* kDetectorTag = "PortalDetector";

    void OnTriggerEnter(engine::Collider& other) override;
};
