/*
 * Schedules the object's own removal once, at start, after its lifetime.
 */
#include "combat/EffectLifetime.h"

void EffectLifetime::Start() { engine::Object::Destroy(&gameObject(), seconds); }
