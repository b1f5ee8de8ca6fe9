/*
 * Shared base for the physics tests: it runs an engine with the physics subsystem alone and offers
 * short ways to make boxes, balls and a floor. Tests build their objects first and then call
 * Steps, which advances time by a fixed amount and so makes results repeatable.
 */
#pragma once

#include "support/ExpectNear.h"
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

// A runtime with physics and nothing else; one frame of 0.02 s is one physics step.
class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() {
        // The settings outlive a single test, so they are reset here and again in the destructor;
        // a layer rule or trigger setting changed by one test does not reach the next.
        engine::Physics::ResetSettings();
        runtime.AddSubsystem(std::make_unique<engine::PhysicsSystem>());
    }
    ~PhysicsFixture() override { engine::Physics::ResetSettings(); }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) runtime.RunFrame(0.02);
    }

    // No Rigidbody is added, so a box is static unless the test gives it one.
    engine::GameObject* Box(const std::string& name, engine::Vector3 position, engine::Vector3 size) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->transform().position(position);
        o->AddComponent<engine::BoxCollider>()->size(size);
        return o;
    }

    // Centred half a unit down, so the top face lies at y = 0.
    engine::GameObject* Floor() { return Box("Floor", {0, -0.5f, 0}, {50, 1, 50}); }

    // A dynamic ball; gravity off unless asked for, so a test sees only its own forces.
    engine::Rigidbody* Ball(const std::string& name, engine::Vector3 position, float radius = 0.5f,
                            bool gravity = false) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->transform().position(position);
        o->AddComponent<engine::SphereCollider>()->radius(radius);
        auto* body = o->AddComponent<engine::Rigidbody>();
        body->useGravity(gravity);
        return body;
    }

    engine::Runtime runtime;
};

using support::ExpectNear;
