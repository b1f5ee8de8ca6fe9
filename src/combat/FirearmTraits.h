#pragma once

// How one firearm differs from its six near twins; every other step of the cycle is shared.
struct FirearmTraits {
    // Toggle: one shot per press of the fire button (or of Space). Held: while the button is
    // held, at the record's fire rate. HeldOrSpace: the same, with Space held as well.
    enum class Fire { Toggle, Held, HeldOrSpace };
    enum class Flash { None, EachShot, EachPellet };

    Fire fire;
    // The animator state a magazine reload requests.
    const char* reloadState;
    // One empty shell thrown by the shell particle per shot.
    bool shellPerShot;
    // The scope camera is on only while aiming.
    bool scopeCamera;
    // With a scope fitted, aim at the status's scoped aim-up position.
    bool aimUpFromScope;
    // The shot that empties the clip marks the reload as running.
    bool emptyingShotReloads;
    // A shot also takes the round from the chamber.
    bool chambered;
    Flash flash;
    // The kick along local z: first and second push as multiples of the recoil, and the wait between.
    float kickFirst;
    float kickWait;
    float kickSecond;
    // The pull back of the jolted rotation toward none: the wait, then the share taken back.
    float pullBackWait;
    float pullBackFraction;
};
