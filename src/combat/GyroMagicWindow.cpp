#include "combat/GyroMagicWindow.h"

#include "platform/input/Input.h"
#include "platform/input/VR.h"
#include "platform/math/Quaternion.h"

void GyroMagicWindow::Start() {
    engine::Input::gyro().enabled(true);
    engine::VR::LoadDeviceByName("cardboard");
    engine::VR::stereoEnabled(false);
}

void GyroMagicWindow::Update() {
    if (engine::VR::stereoEnabled()) return;
    // A one-finger drag is counted, but the tracked rotation is what the object shows: the drag
    // never turns it.
    if (engine::Input::touchCount() == 1 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Moved)
        dragYawDegrees += engine::Input::GetTouch(0).deltaPosition.x * DRAG_RATE;
    transform().localRotation(engine::VR::CenterEyeRotation());
}
