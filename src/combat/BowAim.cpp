/*
 * Each frame turns the fire button into a target pose and moves the bow halfway towards it, unless
 * the wait at the top is still running.
 */
#include "combat/BowAim.h"

#include "combat/ShootButtonManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void BowAim::AimControl(int aimButton) {
    if (aimButton == 1) {
        aimState = aimUpState;
        aimChangedDelayControl = false;
    } else {
        aimState = aimDownState;
    }
}

void BowAim::Update() {
    const bool held = ShootButtonManager::pressedDown;
    AimControl(held ? 1 : 0);
    engine::Transform& bow = transform();
    const float now = engine::Time::time();
    // The flag starts the wait once per release. Without it every frame at the top would move the
    // deadline on, and the bow would not sink.
    if (bow.localPosition() == aimUpState && !held && !aimChangedDelayControl) {
        aimChangedDelayControl = true;
        aimDownDelay = now + kStayUpSeconds;
    }
    if (!(bow.localPosition() == aimState) && aimDownDelay < now)
        bow.localPosition(engine::Vector3::Slerp(bow.localPosition(), aimState, kMoveFraction));
}
