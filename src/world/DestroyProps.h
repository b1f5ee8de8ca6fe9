#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"

class PropHealthScript;

// The path finder's answer to a prop in the way: it strikes the prop, then pushes sideways
// past it for a while. A zombie flung high above the field is removed.
class DestroyProps : public engine::Behaviour {
public:
    static constexpr int kFirstBlow = 10;
    static constexpr float kSecondsAvoiding = 20.0f;
    static constexpr float kSecondsBetweenHits = 2.0f;
    static constexpr float kRemovalHeight = 10.0f;

    float nextHit = 0.0f;
    int damageToProp = 10;
    bool avoidProp = false;
    engine::Handle<engine::Rigidbody> pathFinderRigid;
    bool leftTRightF = true;
    engine::Vector3 forceDIrection;  // kept, not used
    float force = 0.0f;
    float forceTImer = 5.0f;
    int instanceID = 0;  // the root of the last prop touched

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The world direction of the side-step under way, or zero when there is none.
    engine::Vector3 SideStepDirection() const;

    // Every body of the path finder and below it goes to sleep.
    void RigidBodySleep();

    const engine::MethodTable& methods() const override;

private:
    // The prop health on the root of what was struck or among its children.
    static PropHealthScript* PropOf(const engine::Collision& collision);
    void SideStep();
    void RemoveIfFlung();
};
