#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"

class WeaponStatus;

// A small fight for the tests: the player's rig, the fight HUD with the kill pop-up and the
// streak row, a floor and a few targets, registered under kName by the tests only, to be played
// headless from an input script.
class FightTestScene {
public:
    static constexpr const char* kName = "FightTestScene";
    static void Register();
};

// Stands in for the firearms until they exist: while the fire button is held the held weapon
// spends a round every tenth of a second, and a reload asked for by the button runs the reload
// arithmetic half a second later, as a firearm's reload animation does.
class StandInFirearm : public engine::Behaviour {
public:
    static constexpr float kShotInterval = 0.1f;
    static constexpr float kReloadSeconds = 0.5f;

    void Update() override;

private:
    float nextShot_ = 0.0f;
    float reloadEnds_ = -1.0f;
    engine::Handle<WeaponStatus> reloading_;
};

// What the player's side of the fight looks like at each frame, for the tests to read after the run.
struct FightSnapshot {
    float realTime = 0.0f;
    float timeScale = 1.0f;
    float viewYaw = 0.0f;
    float viewPitch = 0.0f;
    float holderYaw = 0.0f;
    engine::Vector3 holderPosition;
    bool shootButton = false;
    bool pressedDown = false;
    bool aimButton = false;
    bool aimDownTheScope = false;
    int heldWeapon = 0;
    int clip = 0;
    int reserve = 0;
    bool reloadRequested = false;
};

class FightRecorder : public engine::Behaviour {
public:
    // Every frame of the last run.
    static inline std::vector<FightSnapshot> frames;

    void LateUpdate() override;
};
