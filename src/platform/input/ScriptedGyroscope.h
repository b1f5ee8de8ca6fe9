/*
 * Serves an orientation set by hand through the Gyroscope interface, but only while enabled.
 */
#pragma once

#include "platform/input/Gyroscope.h"

namespace engine {

// A gyroscope that a test turns by hand.
class ScriptedGyroscope : public Gyroscope {
public:
    bool supported() const override { return true; }
    bool enabled() const override { return enabled_; }
    void enabled(bool value) override { enabled_ = value; }
    // An attitude set while disabled is kept and shows once the gyroscope is enabled.
    Quaternion attitude() const override { return enabled_ ? attitude_ : Quaternion::identity(); }

    void SetAttitude(Quaternion value) { attitude_ = value; }

private:
    bool enabled_ = false;
    Quaternion attitude_ = Quaternion::identity();
};

}  // namespace engine
