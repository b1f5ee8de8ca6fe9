/*
 * Adds a frame-time-scaled turn about the world's up, whatever the object's own tilt.
 */
#include "world/RotateCoreUpDown.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void RotateCoreUpDown::Update() {
    transform().Rotate(engine::Vector3::up(), engine::Time::deltaTime() * rotationSPeed, engine::Space::World);
}
