#pragma once

#include <string>

#include "combat/RotationAxes.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/VirtualJoystick.h"

namespace engine {
class Gyroscope;
}

// The player's view rig: the phone's head tracking split between the holder (yaw, and it is
// what walks) and the view camera (pitch and roll); touch drags on the right half of the screen
// instead where there is no gyroscope, while time does not run at normal speed, and for the
// couch potato; walking with the on-screen joystick.
class CameraVRLook : public engine::Behaviour {
public:
    static constexpr float kTouchSpeed = 4.0f;
    static constexpr float kScopedTouchSpeed = 0.5f;
    static constexpr float kPitchLimit = 80.0f;
    // How fast the smoothed head rotation catches up while aiming down a scope, per second.
    static constexpr float kScopeSmoothing = 7.0f;
    static constexpr float kAimedWalk = 0.5f;

    engine::Handle<engine::GameObject> mainCamera;
    engine::Handle<engine::GameObject> thePlayer_cameraHolder;
    // Absent in Lazy Mode: there the player never walks.
    engine::Handle<engine::VirtualJoystick> lefty;
    bool gyroEnabled = false;
    engine::Quaternion fNewInput = engine::Quaternion::identity();
    engine::Quaternion fPreviousInput = engine::Quaternion::identity();
    float rotationSPeed_Touch = kTouchSpeed;
    float pitch = 0.0f;
    float yaw = 0.0f;
    // 0 standing, 0.5 walking while aiming down the scope, 1 walking (the sway and footsteps read it).
    float walkingSpeedExposed = 0.0f;
    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 15.0f;
    float sensitivityY = 15.0f;
    float minimumX = -360.0f;  // not read
    float maximumX = 360.0f;   // not read
    float minimumY = -60.0f;
    float maximumY = 60.0f;
    float rotationY = 0.0f;
    float fDamping = 45.0f;  // not read

    // Declared on the rig; they take no part in what it does.
    float walkingSpeed = 0.0f;
    engine::Handle<engine::GameObject> player_CoreObject_Parent;
    engine::Quaternion targetRotation = engine::Quaternion::identity();
    engine::Quaternion camRotation = engine::Quaternion::identity();
    engine::Handle<engine::Text> debugTextLocal;
    engine::Quaternion initialGyroRot = engine::Quaternion::identity();
    engine::Quaternion initialCameraRot = engine::Quaternion::identity();
    std::string activeScene;
    engine::Quaternion rotatedWorld = engine::Quaternion::identity();
    engine::Handle<engine::Slider> cameraSlider;
    float dragYawDegrees = 0.0f;

    const engine::MethodTable& methods() const override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // Re-centres the head tracking, only with a gyroscope, at normal speed and off the couch.
    void RotationCorrection();
    // Switches the gyroscope on when the device has one.
    bool EnabledGyro();
    // The device's gyroscope (absent on the desktop).
    engine::Gyroscope& gyro() const;
    // A desktop mouse look; nothing calls it.
    void MouseLook();
    // Whether touch drags turn the view this frame rather than the head.
    static bool TouchLookChosen(bool gyroEnabled);

    // The rig above the avatar of the scene; null without an avatar or a rig.
    static CameraVRLook* OfAvatar();
    // Re-centres through the avatar's rig, when there is one.
    static void RecentreAvatarRig();

private:
    void TouchLook();
    void HeadTracking();
    void Walk();
    // Touch look starts from where the view looks now, so taking over never snaps it.
    void SeedTouchLookFromView();
    void ApplyTouchLook();

    bool touchLookActive_ = false;
};
