#pragma once

#include <memory>

#include "platform/core/Subsystem.h"

namespace engine {

class PhysicsWorld;

// Gives every scene a fresh physics world and steps it once per fixed step. Made with the
// runtime, it puts the physics settings back to their defaults.
class PhysicsSystem : public Subsystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    // The world of the running scene; null between scenes.
    PhysicsWorld* world() const { return world_.get(); }

    void FixedStep(float fixedDeltaTime) override;
    void SceneStarting(Scene& scene) override;
    void SceneEnded() override;

private:
    std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace engine
