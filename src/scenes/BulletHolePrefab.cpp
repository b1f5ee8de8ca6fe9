/*
 * Makes the template of a bullet mark: a small quad on the surface, a speaker, and two particle
 * bursts that differ only in name and colour. Build hands both bursts to the
 * PlayParticlesDirtOrBlood component, which holds them for playing later. The root's forward axis
 * points into the surface, and the offsets and turns of the children depend on that.
 */
#include "scenes/BulletHolePrefab.h"

#include <string>

#include "combat/PlayParticlesDirtOrBlood.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Primitive.h"

namespace {

// A short burst thrown back out of the surface (the hole faces into it).
engine::ParticleSystem* Splash(engine::GameObject& hole, const std::string& name, engine::Color color) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform().SetParent(&hole.transform(), false);
    // The half turn about y points the spray along the hole's backward axis, away from the
    // surface.
    object->transform().localEulerAngles({0.0f, 180.0f, 0.0f});
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->main.duration = 0.3f;
    particles->main.loop = false;
    particles->main.playOnAwake = false;
    particles->main.startLifetime = 0.4f;
    particles->main.startSpeed = 2.5f;
    particles->main.startSize = 0.05f;
    particles->main.startColor = color;
    particles->main.gravityModifier = 1.0f;
    // One burst of 12 fits under the cap of 16. A second within the 0.4 second lifetime would want
    // 24 and be cut short.
    particles->main.maxParticles = 16;
    particles->main.simulationSpace = engine::ParticleSimulationSpace::World;
    particles->emission.rateOverTime = 0.0f;
    particles->emission.bursts = {engine::ParticleBurst{0.0f, 12}};
    return particles;
}

}  // namespace

void BulletHolePrefab::Register() { engine::Prefab::Register(kName, &Build); }

engine::GameObject* BulletHolePrefab::Build() {
    engine::GameObject* hole = engine::GameObject::Create(kName);
    hole->AddComponent<engine::AudioSource>();
    // The decal sits a hair off the surface, facing back out of it.
    engine::GameObject* decal = engine::CreatePrimitive(engine::PrimitiveType::Quad, "Decal", {0.05f, 0.05f, 0.05f, 1.0f});
    decal->transform().SetParent(&hole->transform(), false);
    // Backward is out of the surface, and the small gap keeps the quad from flickering against the
    // wall in the same plane.
    decal->transform().localPosition({0.0f, 0.0f, -0.005f});
    decal->transform().localScale({0.08f, 0.08f, 0.08f});
    auto* marks = hole->AddComponent<PlayParticlesDirtOrBlood>();
    marks->dirt = Splash(*hole, "Dirt", {0.45f, 0.4f, 0.32f, 1.0f});
    marks->blood = Splash(*hole, "Blood", {0.55f, 0.02f, 0.02f, 1.0f});
    hole->SetActive(false);
    return hole;
}
