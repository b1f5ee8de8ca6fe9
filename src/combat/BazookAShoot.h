#pragma once

#include "combat/OnceWarning.h"
#include "combat/SkillRecharge.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"

class PlayOneShoot;

// The bazooka button: held, the launcher sits on the avatar's shoulder; let go, the recharge
// starts and on the next frame the rocket leaves and the launcher goes.
class BazookAShoot : public engine::Behaviour {
public:
    static constexpr float kLauncherLingers = 0.5f;

    engine::Prefab bazookA;
    engine::Handle<engine::GameObject> bzkAReference;
    bool buttonPressed = false;
    bool armedAndReady = false;
    engine::Handle<PlayOneShoot> playShot;
    float bazookAWaitTime = 0.0f;
    float bazookATimer = 0.0f;
    SkillRecharge recharge;

    void Start() override;
    void Update() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void BazookAFired();

private:
    void Arm();
    void FollowShoulder();
    OnceWarning noShoulder_;
};
