#pragma once

#include "combat/OnceWarning.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "world/TileClass.h"

// The trigger over a portal tile: something standing on a spawner tile whose portal tile is gone
// asks the portal to restore and heal, which does nothing in this game.
class HealRestorePortalTile : public engine::Behaviour {
public:
    engine::Handle<engine::Behaviour> healAndRestore;
    engine::Handle<engine::GameObject> portalTIle;
    engine::Handle<TileClass> tC;

    void OnTriggerEnter(engine::Collider&) override { Touched(); }
    void OnTriggerStay(engine::Collider&) override { Touched(); }

    // How many times the portal was asked; the ask has no effect.
    int restoreAsks() const { return restoreAsks_; }

private:
    void Touched();

    int restoreAsks_ = 0;
    OnceWarning missing_;
};
