#pragma once

#include <string>

#include "platform/math/Quaternion.h"

namespace engine {

// The head-mounted (phone) VR device: its stereo display and head tracking.
class VRDevice {
public:
    virtual ~VRDevice() = default;
    // Loads the device with that name ("cardboard"); false when there is no such device.
    virtual bool LoadDeviceByName(const std::string& name) = 0;
    // Empty while no device is loaded.
    virtual std::string loadedDeviceName() const = 0;
    virtual bool stereoEnabled() const = 0;
    virtual void stereoEnabled(bool value) = 0;
    // The tracked centre-eye rotation since the last re-centre; identity without tracking.
    virtual Quaternion CenterEyeRotation() const = 0;
    // Makes the current head direction the new forward.
    virtual void Recenter() = 0;
};

}  // namespace engine
