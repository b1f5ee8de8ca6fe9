#pragma once

#include "platform/core/Behaviour.h"

// A development key: Left Alt scores a head shot on the first zombie head in the scene and then
// raises the head-shot streak, while featureEnabled is set (only a development scene sets it).
class MakeHeadshots_UtilityTesting : public engine::Behaviour {
public:
    bool featureEnabled = false;

    void Update() override;
    // The same without the key and the flag; nothing when no zombie head is in the scene.
    void MakeHeadshot();

    const engine::MethodTable& methods() const override;

private:
    bool warnedNoZombie = false;
};
