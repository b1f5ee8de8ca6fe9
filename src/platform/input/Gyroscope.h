#pragma once

#include "platform/math/Quaternion.h"

namespace engine {

// The device's gyroscope. A desktop has none: see AbsentGyroscope.
class Gyroscope {
public:
    virtual ~Gyroscope() = default;
    virtual bool supported() const = 0;
    virtual bool enabled() const = 0;
    // Switching on a gyroscope that is not supported does nothing.
    virtual void enabled(bool value) = 0;
    // The device's orientation; identity while disabled or absent.
    virtual Quaternion attitude() const = 0;
};

}  // namespace engine
