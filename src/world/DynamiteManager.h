#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/physics/RaycastHit.h"

// The dynamite lying near the portal; the gaze picks it up into the player's hands.
class DynamiteManager : public engine::Behaviour {
public:
    static constexpr const char* kPortalCubeTag = "Portal_cube";

    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::GameObject> portal_cube;  // not used
    engine::RaycastHit rayHit;                       // not used

    void Start() override;

    void ParentDynamiteToPlayer();

    const engine::MethodTable& methods() const override;
};
