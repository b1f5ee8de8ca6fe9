/*
 * Forwards animator registration to a registry and, once per AfterUpdate, steps the animators that
 * are alive, active and enabled, each by scaled or unscaled frame time as its own flag chooses.
 */
#include "platform/anim/AnimatorSystem.h"

#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace engine {

AnimatorSystem* AnimatorSystem::Current() {
    return Runtime::Exists() ? Runtime::Current().GetSubsystem<AnimatorSystem>() : nullptr;
}

void AnimatorSystem::AfterUpdate() {
    for (Animator* a : animators_.Snapshot()) {
        if (a->alive() && a->isActiveAndEnabled()) a->Update(a->unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

void AnimatorSystem::Register(Animator* animator) { animators_.Add(animator); }
void AnimatorSystem::Unregister(Animator* animator) { animators_.Remove(animator); }

}  // namespace engine
