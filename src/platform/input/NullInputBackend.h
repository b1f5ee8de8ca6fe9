#pragma once

#include "platform/input/InputBackend.h"

namespace engine {

// No devices: a headless run without a script.
class NullInputBackend : public InputBackend {
public:
    void Poll(double, std::vector<InputEvent>&) override {}
};

}  // namespace engine
