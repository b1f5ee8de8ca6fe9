/*
 * Builds a can with a collider and a light body, so physics can move it, and gives it a smoke
 * emitter and a lifetime component set to 20 seconds.
 */
#include "scenes/SupplySmokePrefab.h"

#include "combat/EffectLifetime.h"
#include "platform/core/Engine.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/CapsuleCollider.h"
#include "scenes/SkillPrefabKit.h"

void SupplySmokePrefab::Register() { engine::Prefab::Register(kName, &Build); }

engine::GameObject* SupplySmokePrefab::Build() {
    constexpr engine::Color kPurple{0.6f, 0.25f, 0.8f, 1.0f};
    engine::GameObject* can = SkillPrefabKit::Shape(nullptr, engine::PrimitiveType::Cylinder, kName, kPurple, {},
                                                    {0.12f, 0.15f, 0.12f});
    can->AddComponent<engine::CapsuleCollider>();
    SkillPrefabKit::Body(*can, 0.4f);
    auto* smoke = can->AddComponent<engine::ParticleSystem>();
    smoke->main.startColor = {0.7f, 0.45f, 0.9f, 0.6f};
    smoke->main.startSpeed = 1.5f;
    smoke->main.startSize = 0.6f;
    smoke->main.startLifetime = 3.0f;
    // Negative gravity makes the puffs drift upwards.
    smoke->main.gravityModifier = -0.05f;
    // In world space, puffs already released stay where they are when the can moves or rolls.
    smoke->main.simulationSpace = engine::ParticleSimulationSpace::World;
    // At 12 puffs a second, each living 3 seconds, about 36 are in the air at once.
    smoke->emission.rateOverTime = 12.0f;
    can->AddComponent<EffectLifetime>()->seconds = kSmokeSeconds;
    return can;
}
