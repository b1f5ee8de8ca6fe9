#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

// The bomb a bomber zombie carries: it bursts once, on touching the player, on a shot or when
// the bomber reaches the base, and hurts the player, the props and the zombies near it.
class ExplodeTheZomberBomb : public engine::Behaviour {
public:
    static constexpr const char* kTag = "ZBomb";
    static constexpr int kPlayerDamageAtZero = 50;
    static constexpr int kPropDamage = 200;
    static constexpr int kZombieDamage = 50;
    static constexpr float kRemoval = 5.0f;

    float radius = 5.0f;
    float power = 500.0f;
    engine::Handle<engine::GameObject> particleExplosion;
    bool exploded = false;
    bool playerDamageTaken = false;
    int bombDamage = 25;  // not used
    // Blasts made so far: one at most.
    int blasts = 0;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void ExplodeZBomb();

    // What the player takes from a bomb that far away (whole units): nothing closer than 1 unit,
    // and never less than nothing however far the sphere reaches.
    static int PlayerDamage(float distance);

private:
    void Blast();
    void HurtPlayer(engine::GameObject& part);
};
