#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

// A bazooka rocket: bursts on the first thing it meets. One that meets nothing goes after 10 s.
class ExplodeBazookAROcket : public engine::Behaviour {
public:
    static constexpr float kRemoval = 5.0f;
    static constexpr float kLifetime = 10.0f;

    float radius = 0.0f;
    float power = 0.0f;
    int bombDamage = 0;
    engine::Handle<engine::GameObject> particleExplosion;
    bool exploded = false;

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Blast();
};
