#pragma once

#include "combat/FirearmTraits.h"

// The seven firearms side by side (r below is the record's recoil).
struct FirearmTable {
    using Fire = FirearmTraits::Fire;
    using Flash = FirearmTraits::Flash;
    // fire, reload state, shell per shot, scope camera, aim up from a fitted scope, emptying
    // shot reloads, chambered, muzzle flash, z kick (first × r, wait s, second × r), pull back
    // (wait s, share)
    static constexpr FirearmTraits kM110{Fire::Toggle, "Reload_M110", true, true, false, true, false, Flash::None,
                                         -1.0f, 0.05f, 1.0f, 0.1f, 0.5f};
    static constexpr FirearmTraits kGlock{Fire::Toggle, "Reload", true, false, false, true, false, Flash::EachShot,
                                          -1.0f, 0.05f, 1.0f, 0.1f, 0.5f};
    static constexpr FirearmTraits kDoubleBarrel{Fire::Toggle, "Reload", false, false, false, true, false,
                                                 Flash::EachPellet, -1.0f, 0.05f, 1.0f, 0.1f, 0.5f};
    static constexpr FirearmTraits kSniper{Fire::Toggle, "Reload", false, true, false, false, true, Flash::EachShot,
                                           -1.0f, 0.05f, 1.0f, 0.1f, 0.5f};
    static constexpr FirearmTraits kAK47{Fire::Held, "Reload", true, false, true, true, false, Flash::EachShot,
                                         -2.0f, 0.02f, -2.0f, 0.1f, 0.5f};
    static constexpr FirearmTraits kThompson{Fire::Held, "Reload", true, false, false, true, false, Flash::EachShot,
                                             -1.5f, 0.02f, -1.5f, 0.05f, 0.5f};
    static constexpr FirearmTraits kM4{Fire::HeldOrSpace, "Reload", true, true, false, true, false, Flash::EachShot,
                                       -0.2f, 0.02f, -0.2f, 0.02f, 0.6f};
};
