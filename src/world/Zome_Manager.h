#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/physics/Collider.h"

// The mission's moving zone: while a standing zombie is inside, it is pushed back along its own
// z axis, until it is 50 units behind the start. Where it starts depends on the tier.
class Zome_Manager : public engine::Behaviour {
public:
    static constexpr float kPushSpeed = 1.1f;
    static constexpr float kCheckEvery = 1.0f;
    static constexpr float kFarthestBack = -50.0f;

    static inline bool zonestopGO = true;

    float movementSpeed = 0.0f;
    float collidersNextCheck = 0.0f;
    std::vector<engine::Handle<engine::Collider>> coliders;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Where the zone starts at a tier (world z).
    static float StartZ(int tier);

private:
    // Whether a standing zombie was found; fallen and gone entries are walked past or removed.
    bool CheckColliders();
};
