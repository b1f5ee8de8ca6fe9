#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

// The portal's shooter. It stands idle: the portal fires nothing.
class PortalShootPlayer : public engine::Behaviour {
public:
    float nextShoot = 0.0f;                       // not used
    engine::Handle<engine::Transform> bulletSpawn;  // not used
};
