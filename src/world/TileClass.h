#pragma once

#include <memory>

#include "combat/OnceWarning.h"
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/gfx/Material.h"

// A square of the field. A portal tile (spawnerTile) shows its cube until it is freed, then sinks
// and takes its freed colour.
class TileClass : public engine::Behaviour {
public:
    static constexpr const char* kGoDownState = "PortalTile_GoDown";
    static constexpr const char* kGoDownBool = "GoDown";

    bool clean = true;
    bool spawnerTile = false;
    engine::Handle<engine::GameObject> portalCube;
    engine::Handle<engine::Animator> coreTileAnimator;
    engine::Handle<engine::ParticleSystem> cleaningInProgress;
    std::shared_ptr<engine::Material> onFreeTileMat;
    std::shared_ptr<engine::Material> portalOccupiedMat;  // not used

    const engine::MethodTable& methods() const override;
    void Start() override;

    // Called by a scene event; a tile is freed once.
    void StartCleaningTheTile();
    void MakeMeFree();
    bool cleaned() const { return cleaned_; }

private:
    void StartAnimation();

    bool cleaned_ = false;
    OnceWarning noCube_;
};
