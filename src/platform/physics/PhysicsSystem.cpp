#include "platform/physics/PhysicsSystem.h"

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

// A run starts from the default settings: the layers a scene set apart, its gravity or a pause's
// stopped simulation go with the run that set them, so a second seeded run in one process
// repeats the first. The runtime starts with an empty scene that no load announces: it gets a
// world too.
PhysicsSystem::PhysicsSystem() {
    Physics::ResetSettings();
    world_ = std::make_unique<PhysicsWorld>();
}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::FixedStep(float fixedDeltaTime) {
    if (world_ && Physics::autoSimulation()) world_->Step(fixedDeltaTime);
}

// Bodies re-added to a used world do not replay the same way, so each scene starts afresh.
void PhysicsSystem::SceneStarting(Scene&) { world_ = std::make_unique<PhysicsWorld>(); }

void PhysicsSystem::SceneEnded() { world_.reset(); }

}  // namespace engine
