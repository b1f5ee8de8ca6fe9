#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Subsystem.h"

namespace engine {

class Animator;

// Steps every enabled animator after Update, routines and delayed calls, so their events
// come before LateUpdate.
class AnimatorSystem : public Subsystem {
public:
    void AfterUpdate() override;
    void SceneEnded() override { animators_.Clear(); }

    void Register(Animator* animator);
    void Unregister(Animator* animator);

    static AnimatorSystem* Current();

private:
    ComponentRegistry<Animator> animators_;
};

}  // namespace engine
