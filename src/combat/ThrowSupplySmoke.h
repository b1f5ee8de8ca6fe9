#pragma once

#include "combat/OnceWarning.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The supply-smoke button: throws a smoke marker, then stays out of sight for 20 s.
class ThrowSupplySmoke : public engine::Behaviour {
public:
    engine::Prefab supplySmoke;
    engine::Handle<engine::Transform> granadeSpawn;
    float forceStrength = 0.0f;
    engine::Handle<engine::Button> throwSmokeButton;
    engine::Handle<engine::Image> throwSmokeImage;
    // The button's caption, hidden with it.
    engine::Handle<engine::Text> throwSmokeLabel;
    float supplyInterval = 0.0f;

    void Update() override;
    void ThrowSupply();

    const engine::MethodTable& methods() const override;

private:
    void Show(bool shown);
    OnceWarning noThrowPoint_;
};
