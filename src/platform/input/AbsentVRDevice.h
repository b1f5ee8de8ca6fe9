#pragma once

#include "platform/input/VRDevice.h"

namespace engine {

// No VR device, as on the desktop: nothing loads, the stereo display stays off and the
// head never turns.
class AbsentVRDevice : public VRDevice {
public:
    bool LoadDeviceByName(const std::string&) override { return false; }
    std::string loadedDeviceName() const override { return {}; }
    bool stereoEnabled() const override { return false; }
    void stereoEnabled(bool) override {}
    Quaternion CenterEyeRotation() const override { return Quaternion::identity(); }
    void Recenter() override {}
};

}  // namespace engine
