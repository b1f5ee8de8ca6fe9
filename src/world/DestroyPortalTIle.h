#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "world/OnDisableLetGO.h"

// Blows a portal tile up at once, whatever its hit points (a scene event calls it).
class DestroyPortalTIle : public engine::Behaviour {
public:
    static constexpr int kBlast = 1000;

    engine::Handle<OnDisableLetGO> onDisable;

    void DestroyImediateThisTIle();

    const engine::MethodTable& methods() const override;
};
