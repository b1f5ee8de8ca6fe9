/*
 * Turns the view each frame from one of two sources, then walks. Update settles the view first, so
 * Walk moves the holder along the heading that frame has just set. Touch drags accumulate in pitch
 * and yaw and are written as world rotations, while head tracking writes local rotations and
 * leaves pitch and yaw alone. That is why both are seeded anew on each return to touch look.
 */
#include "combat/CameraVRLook.h"

#include "combat/AimButtonManager.h"
#include "combat/ThePlayerGameObject.h"
#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/VR.h"
#include "platform/math/Mathf.h"
#include "platform/window/Screen.h"

using engine::Quaternion;
using engine::Vector3;

const engine::MethodTable& CameraVRLook::methods() const {
    static const auto table = engine::MethodTable::Of<CameraVRLook>(
        {{"RotationCorrection", &CameraVRLook::RotationCorrection}, {"MouseLook", &CameraVRLook::MouseLook}});
    return table;
}

void CameraVRLook::Awake() { engine::VR::stereoEnabled(false); }

void CameraVRLook::Start() {
    // Both samples begin at the present head pose, so the first smoothing step does not sweep in
    // from identity.
    fNewInput = engine::VR::CenterEyeRotation();
    fPreviousInput = fNewInput;
    gyroEnabled = EnabledGyro();
    if (engine::SceneManager::activeSceneName() != SceneNames::kLazyMode) {
        engine::GameObject* stick = engine::GameObject::FindWithTag("LeftJoystick");
        lefty = stick != nullptr ? stick->GetComponent<engine::VirtualJoystick>() : nullptr;
    }
}

bool CameraVRLook::TouchLookChosen(bool gyroEnabled) {
    // The comparison is exact: a pause at 0 and a slow motion at 0.5 both hand the view to touch,
    // even with a gyroscope.
    return !gyroEnabled || engine::Time::timeScale() != 1.0f || Player_Data::couchPotato;
}

void CameraVRLook::Update() {
    if (TouchLookChosen(gyroEnabled)) {
        TouchLook();
    } else {
        touchLookActive_ = false;
        HeadTracking();
    }
    Walk();
}

void CameraVRLook::TouchLook() {
    // Seeds on the first touch frame; later frames keep accumulating until the head-tracking
    // branch of Update clears the flag.
    if (!touchLookActive_) SeedTouchLookFromView();
    touchLookActive_ = true;
    const bool scoped = AimButtonManager::aimButton && Utility_MasterClass::scopedWeapon;
    rotationSPeed_Touch = scoped ? kScopedTouchSpeed : kTouchSpeed;
    const float dt = engine::Time::deltaTime();
    const int half = engine::Screen::width() / 2;
    bool turned = false;
    for (const engine::Touch& touch : engine::Input::touches()) {
        // On a screen 1920 wide, a touch at x = 960 is ignored and one at 961 turns the view.
        if (touch.position.x <= static_cast<float>(half)) continue;
        // A delta of 10 at speed 4 in a 0.02 s frame turns the view 0.8 degrees, and 0.1 at the
        // scoped speed.
        pitch -= touch.deltaPosition.y * rotationSPeed_Touch * dt;
        yaw += touch.deltaPosition.x * rotationSPeed_Touch * dt;
        pitch = engine::Mathf::Clamp(pitch, -kPitchLimit, kPitchLimit);
        turned = true;
    }
    if (turned) ApplyTouchLook();
}

void CameraVRLook::SeedTouchLookFromView() {
    engine::GameObject* camera = mainCamera.get();
    if (camera == nullptr) return;
    const Vector3 view = camera->transform().eulerAngles();
    // Euler angles read back as 0 to 360, so a tilt of -10 arrives as 350. Subtracting 360
    // restores -10; without it the clamp would turn 350 into 80 and throw the view to the opposite
    // limit.
    float seenPitch = view.x > 180.0f ? view.x - 360.0f : view.x;
    pitch = engine::Mathf::Clamp(seenPitch, -kPitchLimit, kPitchLimit);
    yaw = view.y;
}

// The holder takes the yaw and the camera the pitch, so the joystick walks and the radar turns
// where the player looks; the camera's world orientation is Euler(pitch, yaw, 0) either way.
void CameraVRLook::ApplyTouchLook() {
    if (engine::GameObject* holder = thePlayer_cameraHolder.get())
        holder->transform().rotation(Quaternion::Euler(0.0f, yaw, 0.0f));
    if (engine::GameObject* camera = mainCamera.get())
        camera->transform().rotation(Quaternion::Euler(pitch, yaw, 0.0f));
}

void CameraVRLook::HeadTracking() {
    const Quaternion tracked = engine::VR::CenterEyeRotation();
    fPreviousInput = fNewInput;
    // The blend weight grows with the frame time: a 0.02 s frame gives 0.14, so the smoothed pose
    // trails the head and closes in over several frames.
    fNewInput = Quaternion::Lerp(fPreviousInput, tracked, engine::Time::deltaTime() * kScopeSmoothing);
    // Smoothed only while aiming down a scope; otherwise the smoothing runs unseen, so the scope
    // starts from a current value.
    const bool smoothed = Utility_MasterClass::scopedWeapon && Utility_MasterClass::aimDownTheScope;
    const Vector3 e = (smoothed ? fNewInput : tracked).eulerAngles();
    // Yaw is left out here because the holder takes it below; written to both, it would turn the
    // view twice.
    if (engine::GameObject* camera = mainCamera.get())
        camera->transform().localRotation(Quaternion::Euler(e.x, 0.0f, e.z));
    if (engine::GameObject* holder = thePlayer_cameraHolder.get())
        holder->transform().localRotation(Quaternion::Euler(0.0f, e.y, 0.0f));
}

void CameraVRLook::Walk() {
    engine::VirtualJoystick* stick = lefty.get();
    if (stick == nullptr) return;
    const engine::Vector2 input = stick->Direction();
    // A released stick has to clear the exposed speed, or its readers would go on as if the player
    // walked.
    if (input.x == 0.0f && input.y == 0.0f) {
        walkingSpeedExposed = 0.0f;
        return;
    }
    walkingSpeedExposed = Utility_MasterClass::aimDownTheScope ? kAimedWalk : 1.0f;
    ThePlayerGameObject* avatar = ThePlayerGameObject::Instance.get();
    engine::GameObject* holder = thePlayer_cameraHolder.get();
    if (avatar == nullptr || holder == nullptr) return;
    // Any deflection walks at full speed.
    const Vector3 step = Vector3(input.x, 0.0f, input.y).normalized() * avatar->GetWalkingSpeed() *
                         engine::Time::deltaTime();
    // Self space makes the stick's y the holder's own forward. The holder carries yaw without
    // pitch, so looking up or down does not lift or sink the walk.
    holder->transform().Translate(step, engine::Space::Self);
}

void CameraVRLook::RotationCorrection() {
    // The condition is TouchLookChosen negated, so a change to either has to be made in both.
    if (gyroEnabled && engine::Time::timeScale() == 1.0f && !Player_Data::couchPotato) engine::VR::Recenter();
}

CameraVRLook* CameraVRLook::OfAvatar() {
    ThePlayerGameObject* avatar = ThePlayerGameObject::Instance.get();
    return avatar != nullptr ? avatar->GetComponentInParent<CameraVRLook>() : nullptr;
}

void CameraVRLook::RecentreAvatarRig() {
    if (CameraVRLook* rig = OfAvatar()) rig->RotationCorrection();
}

engine::Gyroscope& CameraVRLook::gyro() const { return engine::Input::gyro(); }

// Start keeps the result in gyroEnabled; when it is false, TouchLookChosen picks touch look on
// every frame.
bool CameraVRLook::EnabledGyro() {
    if (!engine::SystemInfo::supportsGyroscope()) return false;
    gyro().enabled(true);
    return true;
}

void CameraVRLook::MouseLook() {
    engine::GameObject* camera = mainCamera.get();
    if (camera == nullptr) return;
    engine::Transform& view = camera->transform();
    if (axes == RotationAxes::MouseX) {
        view.Rotate(Vector3(0.0f, engine::Input::GetAxis("Mouse X") * sensitivityX, 0.0f));
        return;
    }
    rotationY += engine::Input::GetAxis("Mouse Y") * sensitivityY;
    // The tilt accumulates in its own field because an angle read back from the transform wraps to
    // 0 to 360 and could not be held between -60 and 60.
    rotationY = engine::Mathf::Clamp(rotationY, minimumY, maximumY);
    float turn = transform().localEulerAngles().y;
    if (axes == RotationAxes::MouseXAndY) turn += engine::Input::GetAxis("Mouse X") * sensitivityX;
    view.localEulerAngles(Vector3(-rotationY, turn, 0.0f));
}
