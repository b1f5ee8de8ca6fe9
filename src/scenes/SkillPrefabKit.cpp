/*
 * Small building steps for skill templates, with no state of their own. Shape makes and places a
 * primitive, and Block is a Shape with a collider; Body and Burst add one configured component to
 * an object the caller already has and return it for further changes.
 */
#include "scenes/SkillPrefabKit.h"

#include "platform/core/Engine.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Primitive.h"

engine::GameObject* SkillPrefabKit::Shape(engine::Transform* parent, engine::PrimitiveType type,
                                          const std::string& name, engine::Color colour, engine::Vector3 at,
                                          engine::Vector3 size) {
    engine::GameObject* shape = engine::CreatePrimitive(type, name, colour);
    if (parent != nullptr) shape->transform().SetParent(parent, false);
    // Set after the parenting, so the values are read in the parent's space; for a root they are
    // world values.
    shape->transform().localPosition(at);
    shape->transform().localScale(size);
    return shape;
}

engine::GameObject* SkillPrefabKit::Block(engine::Transform* parent, const std::string& name, engine::Color colour,
                                          engine::Vector3 at, engine::Vector3 size) {
    engine::GameObject* block = Shape(parent, engine::PrimitiveType::Cube, name, colour, at, size);
    block->AddComponent<engine::BoxCollider>();
    return block;
}

engine::Rigidbody* SkillPrefabKit::Body(engine::GameObject& object, float mass, bool gravity) {
    auto* body = object.AddComponent<engine::Rigidbody>();
    body->mass(mass);
    body->useGravity(gravity);
    return body;
}

engine::ParticleSystem* SkillPrefabKit::Burst(engine::GameObject& object, engine::Color colour, int count, float speed,
                                              float size, float lifetime) {
    auto* particles = object.AddComponent<engine::ParticleSystem>();
    // The particles are born at time 0 and live this long, so the system's run ends as they do.
    particles->main.duration = lifetime;
    particles->main.loop = false;
    particles->main.startLifetime = lifetime;
    particles->main.startSpeed = speed;
    particles->main.startSize = size;
    particles->main.startColor = colour;
    // Equal to the burst, so the whole of it fits: a smaller cap would drop particles.
    particles->main.maxParticles = count;
    // Particles already thrown stay on their paths if the object moves.
    particles->main.simulationSpace = engine::ParticleSimulationSpace::World;
    particles->shape.angle = 180.0f;
    // No steady stream; the particles come from the single burst at time 0.
    particles->emission.rateOverTime = 0.0f;
    particles->emission.bursts = {engine::ParticleBurst{0.0f, count}};
    return particles;
}

// Replaces the alpha and does not multiply it, so an already faint colour also comes out at 0.35.
engine::Color SkillPrefabKit::Ghost(engine::Color colour) { return {colour.r, colour.g, colour.b, 0.35f}; }
