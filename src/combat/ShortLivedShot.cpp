/*
 * Schedules its own removal at start, then moves by speed times frame time: 60 at a 0.02 s frame
 * is 1.2 units.
 */
#include "combat/ShortLivedShot.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void ShortLivedShot::Start() { engine::Object::Destroy(&gameObject(), lifeSeconds); }

void ShortLivedShot::Update() {
    engine::Transform& shot = transform();
    shot.position(shot.position() + shot.forward() * (speed * engine::Time::deltaTime()));
}
