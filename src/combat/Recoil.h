#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

// A weapon's kick at each shot, for the stand-alone shooter: back along its local z and forward
// again, a small random jolt of pitch and yaw, then a pull half-way back to rest.
class Recoil : public engine::Behaviour {
public:
    static constexpr float kKickFraction = 0.04f;
    static constexpr float kKickSeconds = 0.05f;
    static constexpr float kJoltDegrees = 0.5f;
    static constexpr float kPullBackAfter = 0.1f;
    static constexpr float kPullBackFraction = 0.5f;

    // Found when the recoil starts, by WeaponTag.
    engine::Handle<engine::GameObject> Weapon;
    // The backward kick along the weapon's local z.
    float recoil = 0.0f;
    float minY = 0.0f, minX = 0.0f, maxY = 0.0f, maxX = 0.0f;  // not used
    std::string WeaponTag;

    const engine::MethodTable& methods() const override;
    void Start() override;

    // One shot's recoil; nothing without a weapon to move.
    void WeaponRecoil();
    engine::Routine RecoilOnZAxis();
    engine::Routine RecoilOnXYAxis();
    engine::Routine ForceBackAgainstRecoil();

private:
    void Kick(float along);
    bool warnedNoWeapon_ = false;
};
