/*
 * Checks what the game reads from input devices: none on a desktop, scripted ones handed to the
 * input system, and pushed keyboard and mouse events. Scripted devices are moved into the system,
 * and the test then steers them through a raw pointer while reading through the static Input,
 * SystemInfo and VR calls.
 */
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedGyroscope.h"
#include "platform/input/ScriptedVRDevice.h"
#include "platform/input/VR.h"

using namespace engine;

namespace {

class DevicesTest : public EngineFixture {};

TEST_F(DevicesTest, TheDesktopHasNoGyroscopeAndNoHeadset) {
    EXPECT_FALSE(SystemInfo::supportsGyroscope());
    // With no gyroscope present the request is ignored and the flag stays false.
    Input::gyro().enabled(true);
    EXPECT_FALSE(Input::gyro().enabled());
    EXPECT_FALSE(VR::LoadDeviceByName("cardboard"));
    EXPECT_EQ(VR::loadedDeviceName(), "");
    EXPECT_EQ(VR::CenterEyeRotation(), Quaternion::identity());
}

TEST_F(DevicesTest, AScriptedGyroscopeReportsItsAttitudeOnceEnabled) {
    auto gyro = std::make_unique<ScriptedGyroscope>();
    ScriptedGyroscope* g = gyro.get();
    runtime.GetSubsystem<InputSystem>()->SetGyroscope(std::move(gyro));
    g->SetAttitude(Quaternion::Euler(10, 20, 0));
    EXPECT_TRUE(SystemInfo::supportsGyroscope());
    // The attitude is already set, but reads as identity until the gyroscope is enabled.
    EXPECT_EQ(Input::gyro().attitude(), Quaternion::identity());
    Input::gyro().enabled(true);
    EXPECT_EQ(Input::gyro().attitude(), Quaternion::Euler(10, 20, 0));
}

TEST_F(DevicesTest, ReCentringMakesTheCurrentHeadDirectionForward) {
    auto device = std::make_unique<ScriptedVRDevice>();
    ScriptedVRDevice* vr = device.get();
    runtime.GetSubsystem<InputSystem>()->SetVRDevice(std::move(device));
    VR::stereoEnabled(false);
    EXPECT_FALSE(VR::stereoEnabled());
    vr->SetHeadRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_NEAR(VR::CenterEyeRotation().eulerAngles().y, 90.0f, 1e-3f);
    VR::Recenter();
    EXPECT_NEAR(Quaternion::Angle(VR::CenterEyeRotation(), Quaternion::identity()), 0.0f, 1e-2f);
    // Recenter took 90 degrees as forward, so a head at 120 now reads 120 - 90 = 30.
    vr->SetHeadRotation(Quaternion::Euler(0, 120, 0));
    EXPECT_NEAR(VR::CenterEyeRotation().eulerAngles().y, 30.0f, 1e-3f);
}

TEST_F(DevicesTest, KeyboardAxesAndMouseAxesRead) {
    input->Push(InputEvent::Key(InputEvent::Type::KeyDown, KeyCode::D));
    input->Push(InputEvent::Mouse(InputEvent::Type::MouseMove, 0, {100, 50}));
    Frames(1);
    // The earlier frame left the pointer at 100,50, so this one moves it by 20,-10; the axes
    // report a tenth of that, 2 and -1.
    input->Push(InputEvent::Mouse(InputEvent::Type::MouseMove, 0, {120, 40}));
    Frames(1);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
    EXPECT_EQ(Input::mousePosition(), Vector3(120, 40, 0));
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
