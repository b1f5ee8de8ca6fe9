/*
 * Passes every static call on to the VR device of the current input system, looked up afresh each
 * time, so no device is remembered between calls.
 */
#include "platform/input/VR.h"

#include "platform/input/AbsentVRDevice.h"
#include "platform/input/InputSystem.h"

namespace engine {

VRDevice& VR::device() {
    // Answers calls made while no input system is current; being static, it outlives the returned
    // reference.
    static AbsentVRDevice none;
    InputSystem* system = InputSystem::Current();
    return system != nullptr ? system->vrDevice() : none;
}

bool VR::LoadDeviceByName(const std::string& name) { return device().LoadDeviceByName(name); }
std::string VR::loadedDeviceName() { return device().loadedDeviceName(); }
bool VR::stereoEnabled() { return device().stereoEnabled(); }
void VR::stereoEnabled(bool value) { device().stereoEnabled(value); }
Quaternion VR::CenterEyeRotation() { return device().CenterEyeRotation(); }
void VR::Recenter() { device().Recenter(); }

}  // namespace engine
