/*
 * Steps the registered particle systems and trails once a frame on game time, and forgets them all
 * when the scene ends.
 */
#include "platform/fx/FxSystem.h"

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/TrailRenderer.h"

namespace engine {

// Null when no runtime exists, so callers must check.
FxSystem* FxSystem::Current() { return Runtime::Exists() ? Runtime::Current().GetSubsystem<FxSystem>() : nullptr; }

void FxSystem::AfterLateUpdate() {
    float dt = Time::deltaTime();
    // The probe stays owned here and is null until one is set.
    for (ParticleSystem* p : particles_.Snapshot())
        if (p->alive() && p->isActiveAndEnabled()) p->Step(dt, probe_.get());
    double now = Time::timeAsDouble();
    // Unlike particle systems, trails are stepped even while disabled.
    for (TrailRenderer* t : trails_.Snapshot())
        if (t->alive()) t->Step(now);
}

void FxSystem::SceneEnded() {
    particles_.Clear();
    trails_.Clear();
}

void FxSystem::Register(ParticleSystem* system) { particles_.Add(system); }
void FxSystem::Unregister(ParticleSystem* system) { particles_.Remove(system); }
void FxSystem::Register(TrailRenderer* trail) { trails_.Add(trail); }
void FxSystem::Unregister(TrailRenderer* trail) { trails_.Remove(trail); }

}  // namespace engine
