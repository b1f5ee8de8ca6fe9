#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

// The portal cores won, as they stood when the scene started.
class PortalCores_MenuNumber : public engine::Behaviour {
public:
    engine::Handle<engine::Text> portalCOres;

    void Start() override;
};
