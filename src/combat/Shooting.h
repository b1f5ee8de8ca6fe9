#pragma once

#include "platform/core/Behaviour.h"

// An on-screen button of the stand-alone shooter that keeps whether it is held. The flags are
// class-wide and outlive the scene; the shooter itself does not read them.
class Shooting : public engine::Behaviour {
public:
    static inline bool pressedDownShoot = false;
    static inline bool pressedUpShoot = false;

    void OnPointerDown(const engine::PointerEventData&) override {
        pressedDownShoot = true;
        pressedUpShoot = false;
    }
    void OnPointerUp(const engine::PointerEventData&) override {
        pressedDownShoot = false;
        pressedUpShoot = true;
    }

    static void ResetStaticState() {
        pressedDownShoot = false;
        pressedUpShoot = false;
    }
};
