#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

// What the four attract-point walkers share: the hip attract point that pulls the ragdoll along.
// (Only what the death sequence uses so far; the walks come with the attract-point walkers.)
class AttractPointWalker : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> hipAttractPoint;
    bool hipAttractorDestroyed = false;

    // The attract point goes, and nothing pulls the hips any more.
    void DestroyHipAttractPoint();

protected:
    AttractPointWalker() = default;
};
