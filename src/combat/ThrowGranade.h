#pragma once

#include "combat/OnceWarning.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"

class GranadeThrowTimer;

// Throws a grenade from the throw point the moment the grenade button is pressed.
class ThrowGranade : public engine::Behaviour {
public:
    static constexpr const char* kSpawnTag = "GrenadeSpawn";

    engine::Prefab granade;
    engine::Handle<engine::Transform> granadeSpawn;
    float forceStrength = 0.0f;
    engine::Handle<GranadeThrowTimer> GTimer;

    void Start() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData&) override {}
    void ThrowNade();

private:
    OnceWarning noThrowPoint_;
};
