#pragma once

#include "combat/OnceWarning.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"

// A mission's start: puts the avatar on its spawner point.
class PlayerStartSpawner : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> playerSpawner;
    engine::Handle<engine::GameObject> player;            // not used
    engine::Prefab dynamite;                              // not used
    engine::Handle<engine::GameObject> dynamiteSpawner;  // not used

    void SetThePlayer();
    void InstantiateDynamite() {}

private:
    OnceWarning missing_;
};
