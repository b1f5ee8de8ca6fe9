#pragma once

#include <string>

#include "platform/input/VRDevice.h"

namespace engine {

// A VR device whose head a test turns by hand; re-centring works as on the device.
class ScriptedVRDevice : public VRDevice {
public:
    bool LoadDeviceByName(const std::string& name) override {
        loaded_ = name;
        return true;
    }
    std::string loadedDeviceName() const override { return loaded_; }
    bool stereoEnabled() const override { return stereo_; }
    void stereoEnabled(bool value) override { stereo_ = value; }
    Quaternion CenterEyeRotation() const override { return centre_ * head_; }
    void Recenter() override { centre_ = Quaternion::Inverse(head_); }

    void SetHeadRotation(Quaternion value) { head_ = value; }

private:
    std::string loaded_;
    bool stereo_ = true;
    Quaternion head_ = Quaternion::identity();
    Quaternion centre_ = Quaternion::identity();
};

}  // namespace engine
