#pragma once

#include <memory>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Subsystem.h"
#include "platform/fx/ParticleCollisionProbe.h"

namespace engine {

class ParticleSystem;
class TrailRenderer;

// Steps particle systems and trails after LateUpdate (everything has moved by then), by
// game time. Particle collisions need a probe, which physics plugs in.
class FxSystem : public Subsystem {
public:
    void AfterLateUpdate() override;
    void SceneEnded() override;

    void SetCollisionProbe(std::unique_ptr<ParticleCollisionProbe> probe) { probe_ = std::move(probe); }

    void Register(ParticleSystem* system);
    void Unregister(ParticleSystem* system);
    void Register(TrailRenderer* trail);
    void Unregister(TrailRenderer* trail);

    // The registered systems and trails, for drawing.
    const std::vector<ParticleSystem*>& particleSystems() { return particles_.Snapshot(); }
    const std::vector<TrailRenderer*>& trails() { return trails_.Snapshot(); }

    static FxSystem* Current();

private:
    ComponentRegistry<ParticleSystem> particles_;
    ComponentRegistry<TrailRenderer> trails_;
    std::unique_ptr<ParticleCollisionProbe> probe_;
};

}  // namespace engine
