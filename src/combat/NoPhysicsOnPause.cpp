/*
 * Copies the pause into the physics switch every frame; slow motion, say 0.2, keeps physics on.
 */
#include "combat/NoPhysicsOnPause.h"

#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

void NoPhysicsOnPause::Update() { engine::Physics::autoSimulation(engine::Time::timeScale() != 0.0f); }

void NoPhysicsOnPause::OnDisable() { engine::Physics::autoSimulation(true); }
