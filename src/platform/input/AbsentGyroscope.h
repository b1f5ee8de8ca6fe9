#pragma once

#include "platform/input/Gyroscope.h"

namespace engine {

// No gyroscope, as on the desktop.
class AbsentGyroscope : public Gyroscope {
public:
    bool supported() const override { return false; }
    bool enabled() const override { return false; }
    void enabled(bool) override {}
    Quaternion attitude() const override { return Quaternion::identity(); }
};

}  // namespace engine
