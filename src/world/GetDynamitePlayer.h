#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

// On the player: where carried dynamite sits.
class GetDynamitePlayer : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> dynamiteHolder;

    engine::Transform* ChildDynamiteToPlayer() const { return dynamiteHolder.get(); }
};
