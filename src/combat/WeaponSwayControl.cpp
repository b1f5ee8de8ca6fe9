/*
 * Turns the view's exposed walking speed into the sway animation, frame by frame. Start looks up
 * the animator and the view, and Update does nothing while either is absent.
 * ExternalWalkMethodCall repeats the lookup and runs one update at once, without waiting for the
 * next frame.
 */
#include "combat/WeaponSwayControl.h"

#include "combat/CameraVRLook.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {
const std::string kSway = WeaponSwayControl::kSwayFlag;
}  // namespace

const engine::MethodTable& WeaponSwayControl::methods() const {
    static const auto table = engine::MethodTable::Of<WeaponSwayControl>(
        {{"ExternalWalkMethodCall", &WeaponSwayControl::ExternalWalkMethodCall}});
    return table;
}

void WeaponSwayControl::Start() { FindReferences(); }

void WeaponSwayControl::FindReferences() {
    weaponSway = GetComponent<engine::Animator>();
    walkingSpeed = GetComponentInParent<CameraVRLook>();
    // The lookup can run many times, so the flag keeps this to one warning per component.
    if (!walkingSpeed && !warnedNoView_) {
        engine::Log::Warning("WeaponSwayControl on " + gameObject().name() + ": no view (CameraVRLook) above it");
        warnedNoView_ = true;
    }
}

void WeaponSwayControl::Update() {
    engine::Animator* sway = weaponSway.get();
    CameraVRLook* view = walkingSpeed.get();
    if (sway == nullptr || view == nullptr) return;
    if (view->walkingSpeedExposed == 0.0f) {
        sway->SetBool(kSway, false);
        return;
    }
    sway->SetBool(kSway, true);
    // Only a speed of exactly 1 sways at full rate; any other non-zero value, such as 0.5 or 0.75,
    // sways at half.
    sway->speed(view->walkingSpeedExposed == 1.0f ? 1.0f : 0.5f);
}

void WeaponSwayControl::ExternalWalkMethodCall() {
    FindReferences();
    Update();
}
