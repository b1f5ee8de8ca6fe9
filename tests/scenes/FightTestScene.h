#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"

class WeaponStatus;

// A small fight for the tests: the player's rig, the bullet pool, the fight HUD with the kill
// pop-up and the streak row, a floor and a few targets, registered under kName by the tests
// only, to be played headless from an input script.
class FightTestScene {
public:
    static constexpr const char* kName = "FightTestScene";
    static void Register();
    // The fight's buttons, player and weapon holder keep state between runs: cleared before and after each.
    static void ResetStaticState();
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
    bool reloading = false;
    // The held weapon's place in its slot, how far its rotation is turned from none (degrees),
    // and whether its scope camera is on; the view's field of view.
    engine::Vector3 weaponLocal;
    float weaponTilt = 0.0f;
    bool scopeOn = false;
    float viewFieldOfView = 0.0f;
};

class FightRecorder : public engine::Behaviour {
public:
    // Every frame of the last run.
    static inline std::vector<FightSnapshot> frames;

    // The last frame at or before that time of the run.
    static const FightSnapshot& At(float seconds) {
        const FightSnapshot* found = &frames.front();
        for (const FightSnapshot& frame : frames)
            if (frame.realTime <= seconds + 1e-4f) found = &frame;
        return *found;
    }

    void LateUpdate() override;
};
