#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/physics/Collider.h"

// A trigger on a zombie limb that does nothing when something leaves it.
class DestroyFaultyZomby : public engine::Behaviour {
public:
    engine::Handle<engine::Collider> Limb;  // not used

    void OnTriggerExit(engine::Collider&) override {}
};
