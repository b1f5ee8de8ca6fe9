#pragma once

#include <string>

#include "platform/math/Quaternion.h"

namespace engine {

class VRDevice;

// The game's view of the VR device (absent on the desktop: nothing loads, no stereo, the
// head never turns).
class VR {
public:
    static bool LoadDeviceByName(const std::string& name);
    static std::string loadedDeviceName();
    static bool stereoEnabled();
    static void stereoEnabled(bool value);
    static Quaternion CenterEyeRotation();
    static void Recenter();
    static VRDevice& device();
};

}  // namespace engine
