#pragma once

#include "platform/core/Behaviour.h"

// A bullet that is made for one shot and removes itself: it flies straight along its nose and
// its object goes lifeSeconds after it starts, so a shooter that makes a new one at every shot
// never piles them up.
class ShortLivedShot : public engine::Behaviour {
public:
    float speed = 60.0f;
    float lifeSeconds = 2.0f;

    void Start() override;
    void Update() override;
};
