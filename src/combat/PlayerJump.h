#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/physics/RaycastHit.h"
#include "platform/ui/Button.h"

// The jump button: usable while the avatar stands within 3 units of the ground layers.
class PlayerJump : public engine::Behaviour {
public:
    static constexpr float kGroundProbe = 3.0f;

    float jumpForce = 0.0f;
    bool grounded = true;
    int layer = ~0;
    engine::Handle<engine::Button> buttonJump;
    engine::Handle<engine::GameObject> Player;
    engine::RaycastHit jumpHit;

    void Start() override;
    void Update() override;
    void PlayerJumpUp();

    const engine::MethodTable& methods() const override;
};
