#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"

// The portal core the dynamite leaves behind: taken by the gaze, it is one more portal core.
class PickupThePortalCore : public engine::Behaviour {
public:
    engine::Prefab instructionText;
    // The copy of the instruction shown beside it, which goes with it.
    engine::Handle<engine::GameObject> instruction;
    // Set by the first take: the object lingers until the end of the frame and pays only once.
    bool taken = false;

    void Start() override;

    void AddPortalCoreToPlayer();

    const engine::MethodTable& methods() const override;
};
