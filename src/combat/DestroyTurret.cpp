/*
 * Start schedules the turret's removal, so its lifetime counts from there.
 */
#include "combat/DestroyTurret.h"

#include "combat/SkillLevelValues.h"

void DestroyTurret::Start() { engine::Object::Destroy(&gameObject(), SkillLevelValues::TurretLifetime()); }
