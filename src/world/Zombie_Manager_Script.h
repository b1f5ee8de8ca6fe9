#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"

// A zombie's state, on its root object. (Only what the radar and the bullets use so far; the
// death sequence and the rewards come with the zombie manager.)
class Zombie_Manager_Script : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> zombieHips;
    int zombieHealth = 100;
    bool alreadyDown = false;
    int zID = 0;

    // The hips' world x and z; the root's own when the hips are missing.
    engine::Vector2 GetX_Z_Coordinates() const;

    // Health falls by damage while it stays above 0; otherwise the zombie goes down.
    void ReduceHealth(int damage);
    // A head shot brings the zombie down at once.
    void ZombiHeadShot();
};
