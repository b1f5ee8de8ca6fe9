#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/physics/Rigidbody.h"

// Pushes the path finder away from whatever is inside this trigger, on entering and every
// physics step it stays.
class PathFinderRappelant : public engine::Behaviour {
public:
    engine::Handle<engine::Rigidbody> pathFinder;
    float force = 10.0f;
    int temp = 1;           // not used
    engine::Vector3 cross;  // not used

    void OnTriggerEnter(engine::Collider& other) override { Repel(other); }
    void OnTriggerStay(engine::Collider& other) override { Repel(other); }

private:
    void Repel(engine::Collider& other);
};
