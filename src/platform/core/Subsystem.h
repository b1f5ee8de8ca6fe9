#pragma once

namespace engine {

class Scene;

// An engine service that takes part in the frame (input, physics, animation, rendering, ...).
class Subsystem {
public:
    virtual ~Subsystem() = default;
    // Frame start: read devices, deliver queued answers.
    virtual void BeginFrame() {}
    // One fixed step, after every FixedUpdate.
    virtual void FixedStep(float /*fixedDeltaTime*/) {}
    // After Update, routines and delayed calls; before LateUpdate.
    virtual void AfterUpdate() {}
    // After LateUpdate.
    virtual void AfterLateUpdate() {}
    virtual void Render() {}
    // A new scene is about to be built / the old one's objects are gone.
    virtual void SceneStarting(Scene& /*scene*/) {}
    virtual void SceneEnded() {}
};

}  // namespace engine
