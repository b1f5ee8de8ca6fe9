/*
 * Scales each frame's yaw by its duration, so frame rate doesn't matter.
 */
#include "world/RotateRescueoZOne.h"

#include "platform/core/Time.h"

void RotateRescueoZOne::Update() { transform().Rotate(engine::Vector3{0.0f, speed * engine::Time::deltaTime(), 0.0f}); }
